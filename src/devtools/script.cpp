/*
 * Feeds a stream to one console line by line, counting from 1 so that an error can name its line.
 */
#include "devtools/script.h"

#include <istream>

#include "devtools/console.h"
#include "engine/core/error.h"

namespace devtools {

void RunScript(engine::World& world, std::istream& lines, std::string_view name, const std::function<void()>& runFrame,
               const std::function<void(std::string_view)>& answer) {
    Console console(world, answer);
    std::string line;
    // The quit request is tested before the read, so no line is taken after it.
    for (int number = 1; !world.QuitRequested() && std::getline(lines, line); ++number) {
        try {
            console.Execute(line, runFrame);
        } catch (const std::exception& error) {
            engine::Fail("{}:{}: {}", name, number, error.what());
        }
    }
}

}  // namespace devtools
