/*
 * Loads scenes, parts and templates from YAML, inline or written to a temporary content folder,
 * and checks the objects that come out. The Probe's fields show how values and references were
 * resolved, its done actions what they were bound to, and the Diary what ran. Further tests cover
 * the reports of the content check and the names and parsing of resource files.
 */
#include <gmock/gmock.h>

#include "engine/core/content_check.h"
#include "engine/core/probe.h"
#include "engine/core/resources.h"
#include "support/test_game.h"

namespace engine {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class SceneFiles : public testing::Test {
protected:
    // Declared before game, whose configuration reads the folder's path.
    TempDir data;
    TestGame game{[this](WorldConfig& config) { config.dataDir = data.Path(); }};
};

TEST_F(SceneFiles, PartsTakeParametersRepeatAndReferToTheirOwnChildren) {
    data.Write("content/constants/theme.yaml", "gold: '#ff8000'");
    // Label is looked up inside each use of the part, $gold comes from the constants, and $done
    // splices the caller's actions in beside the part's own.
    data.Write("content/parts/card.yaml", R"(
params: {value: required, extra: [], done: ~}
objects:
  - name: Card
    Probe: {number: "${value * 10 + 1}", partner: Label, color: [$gold, 0.5], done: [Probe.Note: first, $done]}
    children: [{name: Label, Probe: }, $extra])");
    // Repeats count $i from 0 and $n from 1, so Card2 has value 1 and number 1 * 10 + 1 = 11. The
    // use with "if: false" adds no object, which leaves two roots.
    game.LoadText(R"(
- use: card
  repeat: 2
  name: Card${n}
  value: $i
  done: [hide: Label]
  extra: [{name: "Pip${item}", each: [a, b]}]
  Probe: {ease: out-back}
- {use: card, value: 5, if: false})");

    EXPECT_EQ(game.World().Roots().Count(), 2);
    Probe& second = game.Get<Probe>("Card2");
    EXPECT_EQ(second.number, 11);
    EXPECT_EQ(second.ease, Ease::OutBack);
    EXPECT_EQ(second.color, Color::Bytes(255, 128, 0).WithAlpha(0.5f));
    EXPECT_EQ(second.partner->Owner().Path(), "Card2/Label");
    EXPECT_TRUE(second.Owner().Child("Pipb"));

    game.Service<Diary>().Take();
    second.done();
    EXPECT_EQ(game.Service<Diary>().Take(), "Card2.first");
    // The caller's "hide: Label" also means the label of its own card.
    EXPECT_FALSE(game.Find("Card2/Label").Active());
    EXPECT_TRUE(game.Find("Card1/Label").Active());
}

TEST_F(SceneFiles, RequiredReferencesFindTheirTargetsByNameOrType) {
    // No object is called probe, so that field takes the one object that has a Probe; Lamp is
    // matched by name.
    game.LoadText("[{name: A, Needy: }, {name: Lamp}, {name: Only, Probe: }]");
    EXPECT_EQ(game.Get<Needy>().Lamp->name, "Lamp");
    EXPECT_EQ(game.Get<Needy>().probe->Owner().name, "Only");
}

TEST_F(SceneFiles, AnInstanceIsADeepCopyWiredToItself) {
    data.Write("content/templates/Props/all.yaml", R"(
- name: Bag
  Probe: {number: 3, partner: Strap, stops: [{mark: Strap, seconds: 2}], done: [Strap:Probe.Note: pulled]}
  children: [{name: Strap, Probe: }]
- {name: Anvil, instance: Props/Bag, Probe: {partner: "template:Props/Bag"}})");
    World& world = game.World();
    const Handle<Object> bag = world.Template("Props/Bag");
    // Anvil comes first although the file lists it second.
    EXPECT_THAT(world.Templates("Props"), ElementsAre(world.Template("Props/Anvil"), bag));
    EXPECT_FALSE(world.Template("Props/Missing"));
    // Templates do not wake, so nothing has been noted yet.
    EXPECT_EQ(game.Service<Diary>().Take(), "");

    // A template can be changed after loading, and later copies take the change.
    bag->Get<Probe>()->number = 4;
    Probe& copy = *world.Instantiate(bag).Get<Probe>();
    EXPECT_EQ(copy.number, 4);
    EXPECT_EQ(copy.partner->Owner().Path(), "Bag(Clone)/Strap");
    EXPECT_EQ(copy.stops[0].mark->Path(), "Bag(Clone)/Strap");
    // Renaming the copy's strap shows that its action holds the object itself and does not look up
    // a name when it runs.
    game.Find("Strap").name = "Mine";
    game.Service<Diary>().Take();
    copy.done();
    EXPECT_EQ(game.Service<Diary>().Take(), "Mine.pulled");
}

TEST_F(SceneFiles, TheContentCheckNamesFileAndLineOfEachFault) {
    // Each entry pairs the second line of a scene with the text expected after the file and line.
    // The empty text accepts any message, for a line that is not valid YAML.
    const std::pair<const char*, const char*> faults[] = {
        {"Probe: {nubmer: 1}", "Probe has no field \"nubmer\""},
        {"Probe: {number: many}", "expected a whole number"},
        {"Probe: {partner: Nobody}", "no object with a Probe is named \"Nobody\""},
        {"Probe: {done: Probe.Nope}", "Probe has no operation \"Nope\""},
        {"Probe: {done: [Probe.Double: x]}", "expected a whole number"},
        {"Probe: {done: Probe.Double}", "Double takes 1 arguments, not 0"},
        {"Probe: {ease: wobbly}", "\"wobbly\" is none of"},
        {"Porbe: {}", "\"Porbe\" is neither a component"},
        {"Needy: {}", "\"Lamp\" needs a reference"},
        {"use: nothing", "there is no part \"nothing\""},
        {"instance: No/Such", "there is no template"},
        {"tag: $nothing", "there is no variable $nothing"},
        {"tag: a: b", ""},
    };
    for (std::size_t i = 0; i < std::size(faults); ++i)
        data.Write(fmt::format("content/scenes/{}.yaml", i), fmt::format("- name: A\n  {}\n", faults[i].first));

    const ContentCheck check = CheckContent(game.World());
    for (std::size_t i = 0; i < std::size(faults); ++i)
        EXPECT_THAT(check.problems,
                    Contains(HasSubstr(fmt::format("content/scenes/{}.yaml:2: {}", i, faults[i].second))));
    EXPECT_THAT(check.notes, testing::Not(Contains("unplaced: Probe")));
}

TEST_F(SceneFiles, NoResourceNameLeavesTheContentFolder) {
    data.Write("secret.yaml", "1");
    data.Write("content/a/b.yaml", "1");
    const Resources& resources = game.Service<Resources>();
    EXPECT_TRUE(resources.Find("a/b.yaml"));
    // The file beside the content folder exists, so a refusal is not mere absence. The 13
    // characters of the fourth name include a NUL, at which a C path would end and reach a/b.yaml.
    const std::string names[] = {"../secret.yaml", "a/../../secret.yaml", data.Path() / "secret.yaml",
                                 std::string("a/b.yaml\0.png", 13), ""};
    for (const std::string& name : names) EXPECT_FALSE(resources.Find(name)) << name;
    EXPECT_TRUE(resources.ListFiles("..", ".yaml").empty());
}

TEST_F(SceneFiles, FilesParsedAheadAreTheOnesReadLaterAndFaultsNameTheirFile) {
    data.Write("content/tables/a.yaml", "name: first\nrows: [1, 2]");
    data.Write("content/tables/b.yaml", "name: second");
    data.Write("content/tables/broken.yaml", "name: [unclosed");
    Resources& resources = game.Service<Resources>();

    // A missing file is no error here and later reads as null.
    resources.ParseAhead({"tables/a.yaml", "tables/b.yaml", "tables/missing.yaml"});
    EXPECT_EQ(resources.Yaml("tables/a.yaml")["name"].Text(), "first");
    EXPECT_EQ(resources.Yaml("tables/a.yaml")["rows"].Items().size(), 2u);
    EXPECT_EQ(resources.Yaml("tables/b.yaml")["name"].Text(), "second");
    EXPECT_TRUE(resources.Yaml("tables/missing.yaml").IsNull());

    try {
        resources.ParseAhead({"tables/b.yaml", "tables/broken.yaml"});
        ADD_FAILURE() << "a broken file was parsed";
    } catch (const ContentError& error) {
        EXPECT_THAT(error.what(), HasSubstr("content/tables/broken.yaml:1"));
    }
}

}  // namespace
}  // namespace engine
