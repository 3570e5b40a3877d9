/*
 * Expands a short written list of entries into single placed designs. `Lay` hands the pieces of
 * the kit to a `Layout`, whose `Add` counts the copies of an entry and whose `AddCopy` settles and
 * places each, then stores it or goes back into `Add` for its parts. Transforms and inherited keys
 * build up on the way down. The draws come from one generator in the order of the walk, so an
 * added draw changes those after it.
 */
#include "bake/venues/kit.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <numeric>

#include "engine/core/text.h"

namespace bake {
namespace {

using engine::Variables;

// Keys that pass from an entry to everything inside it, unless set again further down.
constexpr std::array<std::string_view, 8> kInherited{"color", "surface", "group", "glow",
                                                     "casts", "shaded",  "flat",  "radius"};
constexpr std::array<std::string_view, 13> kPlacing{"use",   "parts", "repeat", "each",  "row", "grid",  "around",
                                                    "polar", "at",    "turn",   "scale", "if",  "chance"};

Node Number(double value, const Node& origin) {
    return Node::MakeText(fmt::format("{:.6g}", value), origin);
}

Mat4 Moved(Vec3 offset) {
    return glm::translate(Mat4(1.0f), offset);
}

/// Out along a compass bearing, turned so that its front, which is -Z, faces the middle.
Mat4 Polar(float bearing, float distance) {
    return glm::mat4_cast(engine::AngleAxis(bearing, engine::kUp)) * Moved({0.0f, 0.0f, distance});
}

Vec3 ReadVector(const Node& node, float missing) {
    std::vector<float> numbers = ReadNumbers(node, 0);
    // One number fills all three axes, so a scale of 2 is even; otherwise `missing` fills the
    // gaps, and a scale of [2, 1] becomes (2, 1, 1).
    numbers.resize(3, numbers.size() == 1 ? numbers[0] : missing);
    return {numbers[0], numbers[1], numbers[2]};
}

// Where several of these keys stand together, the first one found gives the count. `each` has to
// come first, because `AddCopy` indexes its items by copy.
int CopiesOf(const Node& entry) {
    if (entry.Has("each")) return static_cast<int>(entry["each"].Items().size());
    if (entry.Has("grid")) {
        const std::vector<float> grid = ReadNumbers(entry["grid"], 4);
        return static_cast<int>(grid[0]) * static_cast<int>(grid[1]);
    }
    for (const char* key : {"repeat", "row", "around"})
        if (entry.Has(key)) return static_cast<int>(ReadNumbers(entry[key], 1)[0]);
    return 1;
}

Mat4 PlacementOf(const Node& entry, int copy) {
    const auto index = static_cast<float>(copy);
    // Each step works in the frame left by the one before: `at` shifts a copy along the bearing it
    // was turned to, and row and grid spread out from there.
    Mat4 place(1.0f);
    if (entry.Has("polar")) place = Polar(ReadNumbers(entry["polar"], 2)[0], ReadNumbers(entry["polar"], 2)[1]);
    if (entry.Has("around")) {
        const std::vector<float> ring = ReadNumbers(entry["around"], 2);
        const float from = ring.size() > 2 ? ring[2] : 0.0f;
        // An open arc puts copies on both ends: [5, 10, -60, 60] steps by 120 / 4 = 30 degrees. A
        // full ring divides by the count, or the last copy would land on the first. The `max`
        // covers a single copy.
        const float step = ring.size() > 3 ? (ring[3] - from) / std::max(ring[0] - 1.0f, 1.0f) : 360.0f / ring[0];
        place *= Polar(from + step * index, ring[1]);
    }
    place *= Moved(ReadVector(entry["at"], 0.0f));
    if (entry.Has("row")) {
        std::vector<float> row = ReadNumbers(entry["row"], 2);
        row.resize(4);
        // Centred in x and z, but climbing from zero in y: [3, 2, 0.5] gives x of -2, 0, 2 and y
        // of 0, 0.5, 1.
        const float fromMiddle = index - (row[0] - 1.0f) / 2.0f;
        place *= Moved({row[1] * fromMiddle, row[2] * index, row[3] * fromMiddle});
    }
    if (entry.Has("grid")) {
        const std::vector<float> grid = ReadNumbers(entry["grid"], 4);
        const float columns = std::floor(grid[0]);
        // Fills row by row from the bottom: with 4 columns, copy 5 is in cell (1, 1), half a cell
        // to the -x side of the middle.
        const Vec2 cell(std::fmod(index, columns), std::floor(index / columns));
        place *= Moved({(cell.x - (columns - 1.0f) / 2.0f) * grid[2], cell.y * grid[3], 0.0f});
    }
    const Node turn = entry["turn"];
    const Vec3 degrees = turn.IsScalar() ? Vec3(0.0f, turn.As<float>(), 0.0f) : ReadVector(turn, 0.0f);
    // Scale comes last, so it sizes the entry and its parts but not the offsets above.
    return glm::scale(place * glm::mat4_cast(engine::FromEuler(degrees)), ReadVector(entry["scale"], 1.0f));
}

/// One pass over a list of entries.
class Layout {
public:
    Layout(const std::map<std::string, Node>& pieces, std::string_view seed) : pieces(pieces), random(Hash(seed)) {}

    void Add(const Node& entries, const Variables& variables, const Placed& parent) {
        for (const Node& entry : entries.Items()) {
            // Only the count is settled here; `AddCopy` settles the entry for every copy, so each
            // draws its own values.
            const int copies = CopiesOf(Settled(entry, variables, {"repeat", "each", "row", "grid", "around"}));
            for (int copy = 0; copy < copies; ++copy) AddCopy(entry, copy, variables, parent);
        }
    }

    std::vector<Placed> laid;

private:
    // Spelled out because std::hash may differ between libraries, and the layout hangs on this
    // value. Overflow simply wraps.
    static std::uint64_t Hash(std::string_view text) {
        return std::accumulate(text.begin(), text.end(), std::uint64_t{7},
                               [](auto sum, char c) { return sum * 131 + c; });
    }

    /// Draws for "a|b|c" and "1..2", wherever they stand.
    Node Drawn(const Node& value) {
        if (value.IsList()) {
            std::vector<Node> items;
            for (const Node& item : value.Items()) items.push_back(Drawn(item));
            return Node::MakeList(std::move(items), value);
        }
        if (!value.IsScalar()) return value;
        const std::string& text = value.Text();
        // A choice goes before a range, and what it picks is not drawn again. Text such as "a..b"
        // stays as it is, since both ends have to be numbers.
        if (engine::Contains(text, "|")) return Node::MakeText(random.Pick(engine::Split(text, '|')), value);
        const std::size_t dots = text.find("..");
        const auto low = dots == text.npos ? std::nullopt : engine::ParseReal(text.substr(0, dots));
        const auto high = low ? engine::ParseReal(text.substr(dots + 2)) : std::nullopt;
        return high ? Number(random.Real(static_cast<float>(*low), static_cast<float>(*high)), value) : value;
    }

    /// The entry's values, or just those under `only`, with variables and draws worked out. Its parts are left out.
    Node Settled(const Node& entry, const Variables& variables, std::initializer_list<std::string_view> only = {}) {
        std::vector<Node::Entry> values;
        for (const auto& [key, written] : entry.Entries()) {
            // The parts wait until their own copies are made, when `i` and `item` are known.
            if (key.Text() == "parts" || (only.size() > 0 && std::ranges::count(only, key.Text()) == 0)) continue;
            values.push_back({key, Drawn(variables.Substitute(written))});
        }
        return Node::MakeMap(std::move(values), entry);
    }

    void AddCopy(const Node& written, int copy, const Variables& outer, const Placed& parent) {
        Variables variables(&outer);
        // An entry that is not repeated sets no `i` and still sees that of whatever it stands in.
        if (std::ranges::any_of(std::array{"repeat", "each", "row", "grid", "around"},
                                [&](const char* key) { return written.Has(key); }))
            variables.Set("i", Number(copy, written));
        if (written.Has("each")) variables.Set("item", outer.Substitute(written["each"]).Items()[copy]);

        const Node entry = Settled(written, variables);
        // The copy has drawn its values by now, so one dropped here still moves the generator on.
        if (entry.Has("if") && (!entry["if"] || entry["if"].Text() == "false")) return;
        if (entry.Has("chance") && random.Real() > entry["chance"].As<float>()) return;

        const Node piece = entry.Has("use") ? PieceNamed(entry["use"]) : Node();
        const Placed here{Inheriting(entry, parent.design, piece["params"]),
                          parent.transform * PlacementOf(entry, copy)};
        // `use` wins over `parts`. A piece is given its arguments alone, while plain parts keep
        // the variables around them.
        if (piece) return Add(piece["parts"], Arguments(entry, piece["params"]), here);
        if (written.Has("parts")) return Add(written["parts"], variables, here);
        laid.push_back(here);
    }

    Node PieceNamed(const Node& name) const {
        const auto piece = pieces.find(name.Text());
        if (piece == pieces.end()) name.Fail("the kit has no piece \"{}\"", name.Text());
        return piece->second;
    }

    Variables Arguments(const Node& entry, const Node& parameters) {
        for (const auto& [key, value] : entry.Entries()) {
            if (!parameters.Has(key.Text()) && !std::ranges::count(kPlacing, key.Text()) &&
                !std::ranges::count(kInherited, key.Text()))
                key.Fail("the piece has no parameter \"{}\"", key.Text());
        }
        // Filled in order, so a default can refer to the parameters before it. Each default is
        // drawn once, so all parts of the piece share the value.
        Variables arguments;
        for (const auto& [key, fallback] : parameters.Entries())
            arguments.Set(key.Text(),
                          entry.Has(key.Text()) ? entry[key.Text()] : Drawn(arguments.Substitute(fallback)));
        return arguments;
    }

    /// The entry's own keys, less those that place it or are a piece's parameters, over those handed down to it.
    static Node Inheriting(const Node& entry, const Node& handedDown, const Node& parameters) {
        // An own key without a value is skipped, so the one handed down shows through. Own keys
        // outside `kInherited` stay with this entry and do not reach its parts.
        std::vector<Node::Entry> keys;
        for (const Node::Entry& own : entry.Entries())
            if (own.value && !parameters.Has(own.Name()) && !std::ranges::count(kPlacing, own.Name()))
                keys.push_back(own);
        for (const Node::Entry& older : handedDown.Entries())
            if (std::ranges::count(kInherited, older.Name()) &&
                !std::ranges::count(keys, older.Name(), &Node::Entry::Name))
                keys.push_back(older);
        return Node::MakeMap(std::move(keys), entry);
    }

    const std::map<std::string, Node>& pieces;
    engine::Random random;
};

}  // namespace

Kit::Kit(const std::filesystem::path& folder) {
    for (const auto& path : FilesIn(folder)) {
        const Node file = Node::Load(path);
        for (const auto& [name, piece] : file.Entries()) {
            piece.AllowOnly({"params", "parts"});
            // A name may stand only once across all files of the folder.
            if (!pieces.emplace(name.Text(), piece).second) name.Fail("the kit has \"{}\" already", name.Text());
        }
    }
}

std::vector<Placed> Kit::Lay(const Node& entries, std::string_view seed) const {
    Layout layout(pieces, seed);
    layout.Add(entries, Variables(), {Node(), Mat4(1.0f)});
    return std::move(layout.laid);
}

// Colours are written without the "#", which can begin a comment in YAML.
Color ReadColor(const Node& node, Color fallback) {
    return node ? Node::MakeText("#" + node.Text(), node).As<Color>() : fallback;
}

std::vector<float> ReadNumbers(const Node& node, std::size_t least) {
    std::vector<float> numbers;
    for (const Node& item : node.Items()) numbers.push_back(item.As<float>());
    if (numbers.size() < least) node.Fail("expected at least {} numbers", least);
    return numbers;
}

std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files(std::filesystem::directory_iterator(folder), {});
    // The directory iterator promises no order; sorting makes it the same on every machine.
    std::ranges::sort(files);
    return files;
}

}  // namespace bake
