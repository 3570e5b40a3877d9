/*
 * Paints texture sheets in several colourways and prepares the flags. A sheet's chart and marks
 * are laid out once, and each palette then gets a fresh canvas, so colourways cost only the
 * painting.
 */
#include "bake/bodies/artwork.h"
#include "bake/bodies/models.h"
#include "bake/bodies/textures.h"

namespace bake {
namespace {

/// What the sheet is painted on: a garment as one figure wears it, or a flat square.
Chart ChartFor(const Workshop& workshop, const Design& sheet) {
    const int size = sheet.Required("size").As<int>();
    if (!sheet["on"]) return Chart::Sheet(size, sheet.Get("span", 100.0f) * kCentimetre);
    const Figure& figure = workshop.FigureNamed(sheet.Get<std::string>("figure", "male"));
    // The garment's surface is needed only while the chart is built, which copies what it uses
    // into its texels.
    return {OutfitNamed(workshop, figure, sheet["on"]).surface, size, size};
}

}  // namespace

void BakeSheet(const Workshop& workshop, const Design& sheet) {
    const Chart chart = ChartFor(workshop, sheet);
    const Artwork artwork(sheet.Required("marks"), chart);
    const auto print =
        sheet["from"] ? engine::ReadImage(workshop.human.ReadProxy(sheet["from"].Text()).Picture()) : std::nullopt;
    const Design colourways = sheet.Required("colourways");
    for (const auto& [name, palette] : colourways.Entries()) {
        Canvas canvas(chart, palette.Required("main").As<Color>());
        // The print goes over the main colour and under the marks; without one the loop does not
        // run.
        for (std::size_t i = 0; print && i < chart.texels.size(); ++i)
            canvas.Blend(i, print->Sample(chart.texels[i].uv));
        artwork.PaintOn(canvas, palette);
        // JPEG stores no alpha, so a sheet that needs its transparency must set another `ending`.
        workshop.Save(sheet.Required("prefix").Text() + name.Text() + sheet.Get<std::string>("ending", ".jpg"),
                      canvas.Image());
    }
}

void BakeFlags(const Workshop& workshop) {
    const std::filesystem::path folder = "/usr/share/iso-flags-png-320x240";
    const Design flags = workshop.Designs("flags");
    for (const auto& [country, code] : flags.Entries()) {
        // Reads from a folder of the system, which must be installed where the bake runs.
        const std::optional<engine::ImageData> flag = engine::ReadImage(folder / (code.Text() + ".png"));
        if (!flag) code.Fail("there is no flag {} in {}", code.Text(), folder.string());
        workshop.Save("Flags/" + country.Text() + ".png", flag->Resized(160, 120));
    }
}

}  // namespace bake
