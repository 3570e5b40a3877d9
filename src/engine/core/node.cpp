/*
 * Parses YAML into immutable nodes that know their file and line, and converts them to typed
 * values. Load and Parse feed the parser's events to a Reader, which keeps a stack of unfinished
 * lists and maps and hangs each finished node on the one above it. A node is a shared pointer to
 * constant data, so copies and aliases share one value. Lookups give a null node for what is
 * absent, while failed conversions go through Fail and Throw, which put the node's place in front
 * of the message.
 */
#include "engine/core/node.h"

#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/core/text.h"

namespace engine {

// What a node points to. `text` and `tag` serve scalars, `items` lists and `entries` maps; a null
// pointer counts as a null value too.
struct Node::Data {
    enum class Kind { Null, Scalar, List, Map };

    Kind kind = Kind::Null;
    std::shared_ptr<const std::string> file;
    int line = 0;
    std::string text;
    std::string tag;
    std::vector<Node> items;
    std::vector<Entry> entries;
};

/// Builds nodes straight from the parser's events, which is several times faster than going through its own tree.
class Node::Reader : public YAML::EventHandler {
public:
    explicit Reader(std::string name) : file(std::make_shared<const std::string>(std::move(name))) {}

    Node Read(std::istream& input) {
        try {
            // Reads the first document only. Empty input raises no events and leaves the root
            // null.
            YAML::Parser(input).HandleNextDocument(*this);
        } catch (const YAML::Exception& error) {
            // The parser counts lines from 0. A ContentError thrown by the handlers is no YAML
            // exception, so it passes through with its own place.
            throw ContentError(fmt::format("{}:{}: {}", *file, error.mark.line + 1, error.msg));
        }
        return root;
    }

private:
    // A list or map whose end has not been reached. Its anchor waits here, since it can only be
    // bound to the finished, immutable node.
    struct Open {
        Data data;
        YAML::anchor_t anchor;
    };

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { Add(Begin(Data::Kind::Null, mark), anchor); }
    // Appends the anchored node itself, so errors in an aliased value name the line where it was
    // first written.
    void OnAlias(const YAML::Mark&, YAML::anchor_t anchor) override { Append(anchors[anchor]); }

    void OnScalar(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                  const std::string& value) override {
        Data scalar = Begin(Data::Kind::Scalar, mark);
        scalar.text = value;
        // The parser gives untagged scalars the tags "?" and "!".
        if (tag.size() > 1) scalar.tag = tag;
        Add(std::move(scalar), anchor);
    }

    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        open.push_back({Begin(Data::Kind::List, mark), anchor});
    }
    void OnSequenceEnd() override { Close(); }

    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        open.push_back({Begin(Data::Kind::Map, mark), anchor});
    }
    void OnMapEnd() override {
        Data& map = open.back().data;
        // While a map is open, its keys and values arrive as alternating items: a, 1, b, 2 becomes
        // the entries a: 1 and b: 2.
        for (std::size_t i = 0; i + 1 < map.items.size(); i += 2) {
            const Node& key = map.items[i];
            for (const Entry& earlier : map.entries)
                if (earlier.Name() == key.Text()) key.Fail("\"{}\" is given twice", key.Text());
            map.entries.push_back({key, map.items[i + 1]});
        }
        // The pairs now live in `entries`, so the finished map keeps no second copy.
        map.items = {};
        Close();
    }

    Data Begin(Data::Kind kind, const YAML::Mark& mark) const { return {kind, file, mark.line + 1}; }

    void Close() {
        // Must leave the stack before Add runs, because Add appends to the top, which has to be
        // the parent by then.
        Open closed = std::move(open.back());
        open.pop_back();
        Add(std::move(closed.data), closed.anchor);
    }

    void Add(Data data, YAML::anchor_t anchor) {
        const Node node(std::move(data));
        if (anchor != YAML::NullAnchor) anchors[anchor] = node;
        Append(node);
    }

    void Append(const Node& node) {
        // With nothing open, the node is the document's outermost value.
        if (open.empty())
            root = node;
        else
            open.back().data.items.push_back(node);
    }

    std::shared_ptr<const std::string> file;
    std::vector<Open> open;
    std::map<YAML::anchor_t, Node> anchors;
    Node root;
};

namespace {

// Text and Tag return references, so the empty answer needs an object that outlives the call.
const std::string kNoText;

template <class Vector>
Vector ReadVector(const Node& node) {
    // One number fills every component: 2 read as a Vec3 gives (2, 2, 2).
    if (node.IsScalar()) return Vector(node.As<float>());
    const std::span<const Node> items = node.Items();
    // A null has no items and so fails here, as does a list of the wrong length.
    if (std::ssize(items) != Vector::length()) node.Fail("expected {} numbers", Vector::length());
    Vector vector;
    for (int i = 0; i < Vector::length(); ++i) vector[i] = items[i].As<float>();
    return vector;
}

Color ReadHexColor(const Node& node) {
    const std::string& text = node.Text();
    if (text.starts_with('#') && (text.size() == 7 || text.size() == 9)) {
        std::uint32_t bits = 0;
        const char* end = text.data() + text.size();
        // The parse must consume every digit, so "#12g456" is refused although it begins well.
        if (std::from_chars(text.data() + 1, end, bits, 16).ptr == end) {
            // Six digits get an opaque alpha appended: "#102030" becomes 0x102030ff, so both forms
            // unpack alike.
            if (text.size() == 7) bits = bits << 8 | 0xff;
            return Color::Bytes(bits >> 24, bits >> 16 & 0xff, bits >> 8 & 0xff, bits & 0xff);
        }
    }
    node.Fail("expected a colour, not \"{}\"", text);
}

}  // namespace

Node::Node(Data value) : data(std::make_shared<const Data>(std::move(value))) {}

Node Node::Load(const std::filesystem::path& file, std::string shownAs) {
    if (shownAs.empty()) shownAs = file.string();
    std::ifstream input(file, std::ios::binary);
    if (!input) throw ContentError(shownAs + ": cannot be read");
    return Reader(std::move(shownAs)).Read(input);
}

Node Node::Parse(std::string_view yaml, std::string shownAs) {
    std::istringstream input{std::string(yaml)};
    return Reader(std::move(shownAs)).Read(input);
}

// Carries over only file and line; the callers fill in the kind and content. An origin without
// data gives a value without a place.
Node::Data Node::At(const Node& origin) {
    return origin.data ? Data{.file = origin.data->file, .line = origin.data->line} : Data{};
}

Node Node::MakeText(std::string text, const Node& origin) {
    Data value = At(origin);
    value.kind = Data::Kind::Scalar;
    value.text = std::move(text);
    // Text keeps its origin's tag, so a scalar can be rewritten without losing it. Lists and maps
    // made by code get none.
    value.tag = origin.Tag();
    return Node(std::move(value));
}

Node Node::MakeList(std::vector<Node> items, const Node& origin) {
    Data value = At(origin);
    value.kind = Data::Kind::List;
    value.items = std::move(items);
    return Node(std::move(value));
}

Node Node::MakeMap(std::vector<Entry> entries, const Node& origin) {
    Data value = At(origin);
    value.kind = Data::Kind::Map;
    value.entries = std::move(entries);
    return Node(std::move(value));
}

bool Node::IsNull() const {
    return !data || data->kind == Data::Kind::Null;
}

bool Node::IsScalar() const {
    return data && data->kind == Data::Kind::Scalar;
}

bool Node::IsList() const {
    return data && data->kind == Data::Kind::List;
}

bool Node::IsMap() const {
    return data && data->kind == Data::Kind::Map;
}

Node Node::operator[](std::string_view key) const {
    if (!IsMap()) return {};
    for (const Entry& entry : data->entries)
        if (entry.Name() == key) return entry.value;
    return {};
}

Node Node::Required(std::string_view key) const {
    Node value = (*this)[key];
    // A key that is present with a null value fails just like an absent one.
    if (!value) Fail("\"{}\" is missing", key);
    return value;
}

bool Node::Has(std::string_view key) const {
    // Unlike the lookup by key, this is true for a key whose value is null.
    return IsMap() && std::ranges::any_of(data->entries, [key](const Entry& entry) { return entry.Name() == key; });
}

void Node::AllowOnly(std::initializer_list<std::string_view> keys) const {
    // A null passes, as it has no entries; a scalar or list fails inside Entries.
    for (const Entry& entry : Entries())
        if (std::ranges::find(keys, entry.Name()) == keys.end()) entry.key.Fail("unknown key \"{}\"", entry.Name());
}

std::span<const Node> Node::Items() const& {
    if (IsNull()) return {};
    // For a single value the span points at this very node, so it must not outlive the node it was
    // asked from.
    return IsList() ? std::span<const Node>(data->items) : std::span<const Node>(this, 1);
}

// Chosen for temporaries, such as the result of a lookup. A span could dangle once the temporary
// is gone, so the nodes are copied out.
std::vector<Node> Node::Items() const&& {
    const std::span<const Node> items = Items();
    return {items.begin(), items.end()};
}

std::span<const Node::Entry> Node::Entries() const {
    if (IsNull()) return {};
    if (!IsMap()) Fail("expected a map");
    return data->entries;
}

const std::string& Node::Text() const {
    if (IsNull()) return kNoText;
    if (!IsScalar()) Fail("expected a single value");
    return data->text;
}

const std::string& Node::Tag() const {
    return data ? data->tag : kNoText;
}

// Accepts just these two spellings. "yes", "True" and a null all fail.
template <>
bool Node::As<bool>() const {
    if (Text() != "true" && Text() != "false") Fail("expected true or false, not \"{}\"", Text());
    return Text() == "true";
}

template <>
int Node::As<int>() const {
    const std::optional<int> value = ParseInt(Text());
    if (!value) Fail("expected a whole number, not \"{}\"", Text());
    return *value;
}

template <>
double Node::As<double>() const {
    const std::optional<double> value = ParseReal(Text());
    if (!value) Fail("expected a number, not \"{}\"", Text());
    return *value;
}

template <>
float Node::As<float>() const {
    return static_cast<float>(As<double>());
}

// A null gives "" here instead of failing; lists and maps fail in Text.
template <>
std::string Node::As<std::string>() const {
    return Text();
}

template <>
Vec2 Node::As<Vec2>() const {
    return ReadVector<Vec2>(*this);
}

template <>
Vec3 Node::As<Vec3>() const {
    return ReadVector<Vec3>(*this);
}

template <>
Vec4 Node::As<Vec4>() const {
    return ReadVector<Vec4>(*this);
}

template <>
Color Node::As<Color>() const {
    if (!IsList()) return ReadHexColor(*this);
    const std::span<const Node> items = Items();
    // Two items mean a colour and its alpha: ["#ff0000", 0.5] is half-transparent red. The colour
    // may itself be a list.
    if (items.size() == 2) return items[0].As<Color>().WithAlpha(items[1].As<float>());
    // Three numbers get alpha 1. Other lengths go to the Vec4 reader, which refuses all but four.
    const Vec4 channels = items.size() == 3 ? Vec4(As<Vec3>(), 1.0f) : As<Vec4>();
    return {channels.r, channels.g, channels.b, channels.a};
}

std::string Node::Where() const {
    return data && data->file ? fmt::format("{}:{}", *data->file, data->line) : std::string();
}

// Without a known place the message stands alone, with no stray colon in front.
void Node::Throw(std::string_view message) const {
    const std::string place = Where();
    throw ContentError(place.empty() ? std::string(message) : fmt::format("{}: {}", place, message));
}

}  // namespace engine
