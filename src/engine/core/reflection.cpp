/*
 * Component types sit in one registry by name and describe their fields through function pointers,
 * so that records can be read, copied and shown without knowing their C++ type. `RecordType::Read`
 * stores the given values and then settles the required fields. References go through `Wiring`,
 * which searches outward from the object being read: itself and what lies below it, then the same
 * for its ancestors, and last the other roots of the scene.
 */
#include "engine/core/reflection.h"

#include "engine/core/codec.h"
#include "engine/core/text.h"

namespace engine {
namespace {

constexpr std::string_view kTemplatePrefix = "template:";

using Accept = std::function<bool(Object&)>;

std::map<std::string_view, ComponentType>& Registry() {
    // Built on first use, so types can register before `main` in whatever order their files are
    // initialised. A map's entries stay in place as it grows, so pointers to them remain valid.
    static std::map<std::string_view, ComponentType> types;
    return types;
}

/// Direct children first, then depth first, leaving out the tree of `skip`.
Object* SearchBelow(const Object& parent, const Object* skip, const auto& match) {
    for (Object* child : parent.Children())
        if (Object* found = child == skip ? nullptr : match(*child)) return found;
    // `skip` can only be a child at this level, so deeper calls pass null.
    for (const Object* child : parent.Children())
        if (Object* found = child == skip ? nullptr : SearchBelow(*child, nullptr, match)) return found;
    return nullptr;
}

Object* SearchOutward(Object& from, const auto& match) {
    const Object* searched = nullptr;
    // From C in A/B/C the order is C and below, B and its other subtrees, then A and its others.
    // `searched` is the scope just finished, which is not gone through twice; after the loop it is
    // the root. A template's search stays within its own tree.
    for (Object* scope = &from; scope; searched = scope, scope = scope->Parent().Get()) {
        if (Object* found = match(*scope)) return found;
        if (Object* found = SearchBelow(*scope, searched, match)) return found;
    }
    return from.IsTemplate() ? nullptr : SearchBelow(from.GetWorld().Scene(), searched, match);
}

std::string Describe(const std::type_info& wanted) {
    if (wanted == typeid(Object)) return "object";
    for (const auto& [name, type] : ComponentTypes())
        if (*type.id == wanted) return fmt::format("object with a {}", name);
    return "object with the right component";
}

std::string EnumKey(std::string_view name) {
    std::string key = ToLower(name);
    std::erase_if(key, [](char c) { return c == '-' || c == '_'; });
    return key;
}

}  // namespace

Object* Wiring::Nearest(std::string_view path, const Accept& accept) const {
    if (!from) return nullptr;
    if (path == ".") return accept(*from) ? from : nullptr;
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    return SearchOutward(*from, [&](Object& candidate) -> Object* {
        if (!path.empty() && candidate.name != first) return nullptr;
        // For "Door/Handle" a candidate named Door must hold a Handle that `accept` takes;
        // otherwise the search moves on to a later Door.
        Object* target = slash == std::string_view::npos ? &candidate : candidate.Find(path.substr(slash + 1)).Get();
        return target && accept(*target) ? target : nullptr;
    });
}

Object& Wiring::Resolve(const Node& node, const Accept& accept, const std::type_info& wanted) const {
    const std::string_view path = node.Text();
    if (path.empty()) node.Fail("expected the name of an object");
    Object* found = path.starts_with(kTemplatePrefix) ? world.Template(path.substr(kTemplatePrefix.size())).Get()
                                                      : Nearest(path, accept);
    // `Nearest` has applied `accept` already; this second test is for templates, which are found
    // by name alone.
    if (!found || !accept(*found)) node.Fail("no {} is named \"{}\"", Describe(wanted), path);
    return *found;
}

Object& Wiring::ResolveDefault(std::string_view field, const Node& place, const Accept& accept,
                               const std::type_info& wanted) const {
    if (Object* named = Nearest(field, accept)) return *named;
    if (from && wanted != typeid(Object)) {
        if (accept(*from)) return *from;
        // A kept object of an earlier scene may carry the same component, and must not make the choice ambiguous.
        Object* first = Nearest({}, [&](Object& object) { return !object.Root().Kept() && accept(object); });
        const auto isAnother = [&](Object& object) {
            return &object != first && !object.Root().Kept() && accept(object);
        };
        // The search runs again without `first`: a single match is chosen, while a second one
        // makes the default ambiguous, so it fails below.
        if (first && !Nearest({}, isAnother)) return *first;
    }
    place.Fail("\"{}\" needs a reference to an {}", field, Describe(wanted));
}

std::string OperationInfo::Call(Component& target, std::span<const Node> arguments) const {
    if (arguments.size() != arity) Fail("{} takes {} arguments, not {}", name, arity, arguments.size());
    // Object names in the arguments are looked for outward from the target's owner.
    return invoke(&target, arguments, {target.GetWorld(), &target.Owner()});
}

const FieldInfo* RecordType::FindField(std::string_view field) const {
    const auto found = std::ranges::find(fields, field, &FieldInfo::name);
    return found == fields.end() ? nullptr : &*found;
}

const FieldInfo& RecordType::FieldNamed(const Node& key) const {
    const FieldInfo* field = FindField(key.Text());
    if (!field) key.Fail("{} has no field \"{}\"", name, key.Text());
    return *field;
}

std::vector<Node::Entry> RecordType::Values(const Node& node) const {
    // An empty node gives no values, so the fields keep what they hold. The shorthand below turns
    // 5 into {speed: 5} when `speed` is declared first.
    if (node.IsMap() || node.IsNull()) return {node.Entries().begin(), node.Entries().end()};
    if (fields.empty()) node.Fail("{} has no fields", name);
    return {{Node::MakeText(std::string(fields.front().name), node), node}};
}

bool RecordType::Refers() const {
    // A record may hold a list of itself.
    static thread_local std::vector<const RecordType*> asking;
    // Answering no for a type already being asked about ends the recursion without losing a yes,
    // because the outer call still goes through its other fields.
    if (std::ranges::find(asking, this) != asking.end()) return false;
    asking.push_back(this);
    const bool refers = std::ranges::any_of(fields, [](const FieldInfo& field) { return field.type->refers(); });
    asking.pop_back();
    return refers;
}

void RecordType::Read(void* record, const Node& node, const Wiring& wiring) const {
    for (const auto& [key, value] : Values(node)) {
        const FieldInfo& field = FieldNamed(key);
        field.type->read(field.address(record), value, wiring);
    }
    // Runs after the given values are read, and for fields that were given too, so `require`
    // itself has to tell whether one is filled.
    for (const FieldInfo& field : fields)
        if (field.IsRequired()) field.type->require(field.address(record), field.name, node, wiring);
}

void RecordType::Copy(void* record, const void* source, const CloneMap& clones) const {
    for (const FieldInfo& field : fields)
        field.type->copy(field.address(record), field.address(const_cast<void*>(source)), clones);
}

std::string RecordType::Show(const void* record) const {
    std::vector<std::string> shown;
    shown.reserve(fields.size());
    for (const FieldInfo& field : fields)
        shown.push_back(fmt::format("{}: {}", field.name, field.type->show(field.address(const_cast<void*>(record)))));
    return fmt::format("{{{}}}", fmt::join(shown, ", "));
}

const OperationInfo* ComponentType::FindOperation(std::string_view operation) const {
    const auto found = std::ranges::find(operations, operation, &OperationInfo::name);
    return found == operations.end() ? nullptr : &*found;
}

const std::map<std::string_view, ComponentType>& ComponentTypes() {
    return Registry();
}

const ComponentType* FindComponentType(std::string_view name) {
    const auto found = Registry().find(name);
    return found == Registry().end() ? nullptr : &found->second;
}

bool RegisterComponentType(ComponentType type) {
    // Copied out before `type` is moved from. The key is only a view, so its characters must
    // outlive the registry.
    const std::string_view name = type.name;
    if (!Registry().emplace(name, std::move(type)).second) Fail("two components are named {}", name);
    return true;
}

MemberPath MemberPath::Parse(const Node& node) {
    const std::string& text = node.Text();
    // "Hall/Door:Mover.speed" gives Hall/Door, Mover and speed. The last colon splits, so the
    // object may contain one itself, as in "template:Door". The dot is sought after it, so object
    // names may hold dots, and further dots go to the member.
    const std::size_t colon = text.rfind(':');
    const std::size_t start = colon == std::string::npos ? 0 : colon + 1;
    const std::size_t dot = text.find('.', start);
    if (dot == std::string::npos) node.Fail("expected [Object:]Component.Member, not \"{}\"", text);
    const std::string component = text.substr(start, dot - start);
    const ComponentType* type = FindComponentType(component);
    if (!type) node.Fail("there is no component \"{}\"", component);
    return {text.substr(0, start == 0 ? 0 : colon), type, text.substr(dot + 1)};
}

std::size_t MatchEnumName(const Node& node, std::span<const std::string_view> names) {
    // Both sides pass through `EnumKey`, so "ease-in" finds EaseIn; the first match wins.
    const auto found = std::ranges::find(names, EnumKey(node.Text()), EnumKey);
    if (found == names.end()) node.Fail("\"{}\" is none of {}", node.Text(), fmt::join(names, ", "));
    return static_cast<std::size_t>(found - names.begin());
}

}  // namespace engine
