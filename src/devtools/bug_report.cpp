/*
 * Shows a sheet for describing a problem and writes it to disk on request. Opening it captures the
 * screen into memory; sending puts the text and, if wanted, that picture into a new time-stamped
 * folder. The outcome appears on the sheet itself, and the last report's folder is remembered only
 * when everything was written.
 */
#include "devtools/bug_report.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include "engine/core/declare.h"
#include "engine/core/log.h"
#include "engine/platform/display.h"
#include "engine/platform/private_file.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"

namespace devtools {

using namespace engine;

namespace fs = std::filesystem;

RC_COMPONENT(BugReportSheet) {
    RC_FIELDS(description, screenshot, savedText);
    RC_OPERATIONS(Send);
}

void BugReportSheet::Open(bool withScreenshot) {
    picture = GetWorld().Service<Display>().Screenshot();
    description->text.clear();
    screenshot->isOn = withScreenshot;
    screenshot->SetOn(withScreenshot);
    savedText->SetText("");
    Owner().Show();
    description->Focus();
}

void BugReportSheet::Send() {
    const Date now = Time().WallNow();
    const fs::path reports = GetWorld().Config().profileDir / "BugReports";
    const std::string stamp = fmt::format("{:%Y%m%d-%H%M%S}", std::chrono::floor<std::chrono::seconds>(now));
    // Two reports within a second each keep their own folder.
    fs::path folder = reports / stamp;
    // The first free name wins: after a stamp S come S-2, S-3 and so on.
    for (int again = 2; fs::exists(folder); ++again) folder = reports / fmt::format("{}-{}", stamp, again);

    // Decided once, before the text is composed, so that an empty picture is reported as "none"
    // and not written either.
    const bool withPicture = screenshot->isOn && picture.width > 0;
    const std::string report =
        fmt::format("time: {:%Y-%m-%d %H:%M:%S} UTC\nscene: {}\nframe: {}\nscreenshot: {}\n\n{}\n",
                    std::chrono::floor<std::chrono::seconds>(now), GetWorld().SceneName(), Time().Frame(),
                    withPicture ? "screenshot.png" : "none", description->text);
    std::error_code error;
    fs::create_directories(folder, error);
    // With the error code, a folder that cannot be made does not throw; it skips the writing and
    // ends in the message below.
    bool written = !error && TryWritePrivateFile(folder / "report.txt", report);
    if (written && withPicture) {
        try {
            WriteImage(folder / "screenshot.png", picture);
        } catch (const std::exception& failure) {
            LogWarning("The bug report's screenshot could not be written: {}", failure.what());
            // The text stays on disk, but the report counts as failed and lastReport keeps its
            // earlier value.
            written = false;
        }
    }
    if (!written) return savedText->SetText("The report could not be written.");
    lastReport = folder;
    const std::string where = (fs::path("BugReports") / folder.filename()).generic_string();
    LogInfo("A bug report is in the profile's {}", where);
    savedText->SetText("Saved in the profile's " + where);
}

}  // namespace devtools
