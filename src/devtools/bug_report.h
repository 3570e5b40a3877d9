#pragma once

#include <filesystem>
#include <string>

#include "engine/assets/image_data.h"
#include "game/core/game_component.h"

namespace engine {
class InputField;
class Text;
class Toggle;
}  // namespace engine

namespace devtools {

/// The debug console's bug-report sheet. SEND writes what the developer typed, where the game stood and, with the
/// screenshot switch on, the screen as it was when the sheet opened, into a folder of its own under the profile's
/// "BugReports"; the sheet then says which. Nothing leaves the machine.
class BugReportSheet : public game::GameComponent {
public:
    engine::Handle<engine::InputField> description;
    engine::Handle<engine::Toggle> screenshot;
    engine::Handle<engine::Text> savedText;

    /// Takes the picture first, so that the sheet is not in it.
    void Open(bool withScreenshot);
    void Send();

    /// The folder of the last report, empty before the first.
    const std::filesystem::path& LastReport() const { return lastReport; }

private:
    engine::ImageData picture;
    std::filesystem::path lastReport;
};

}  // namespace devtools
