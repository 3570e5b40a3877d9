#pragma once

#include "game/backend/backend.h"
#include "game/core/game_component.h"

namespace engine {
class Graphic;
class Text;
class VideoPlayer;
}  // namespace engine

namespace game {

/// Hands the first scene over to the intro.
class MyDownloadObbExample : public GameComponent {
public:
    Handle<Text> logtxt;

    void StartNewScene();
    void log(std::string text);
};

/// Plays the intro, and then sends a player whom the backend has never seen, and who has not finished the tutorial
/// here, to the tutorial, and all others to the menu.
class PlayMovie : public GameComponent {
public:
    Handle<VideoPlayer> intro;
    /// Its colour tells how far the start-up has come.
    Handle<Graphic> db_connection_image;

private:
    void OnStart() override { Run(StartLoginScene()); }

    Routine StartLoginScene();
    Routine CheckDBForExistingData(float waitTime);

    AccountCheck userData;
};

}  // namespace game
