/*
 * Builds objects from short YAML texts and checks what becomes of them: settings with overrides
 * and variables filled in, links between objects, event handlers, and the complaints about
 * mistakes. Gadget and its Stage record exist for these tests; the macros after them list the
 * names that a template may use, and the handlers write down what they were given.
 */
#include <gmock/gmock.h>

#include "engine/content/Describe.h"
#include "engine/tween/Ease.h"
#include "support/GameTest.h"

namespace vosk {
namespace {

struct Stage {
  // A value that stands out, so that a stage which gives only its ease can be seen to keep the
  // default count.
  int count = 7;
  Ease ease = Ease::Default;
};

class Gadget : public Component {
 public:
  void Plain() { heard += "plain "; }
  void Number(int value) { heard += std::to_string(value) + " "; }
  void From(SceneObject& sender) { heard += sender.Name() + " "; }

  std::string label;
  Color tint;
  List<Stage> stages;
  Ref<Gadget> peer;
  Event<int> fired;
  std::string heard;
  std::string peerLabelAtCreation;

 private:
  // Shows that links are made, and the settings of the linked object filled in, before any create
  // hook runs: the peer's label can already be read here.
  void OnCreate() override { peerLabelAtCreation = peer ? peer->label : ""; }
};

RECORD(Stage) { SETTINGS(count, ease); }
COMPONENT(Gadget, Component) {
  // Only what is listed can be set from a template; heard and peerLabelAtCreation are left out
  // because they are results.
  SETTINGS(label, tint, stages, peer, fired);
  HANDLERS(Plain, Number, From);
}

using TemplateTest = EngineTest;

TEST_F(TemplateTest, ExtendsOverridesAndFillsInVariables) {
  Content::Get().AddTemplates(R"(
Test/Base:
  vars: {who: nobody, stages: []}
  Gadget: {label: hello $(who), tint: "#ff000080", stages: $(stages), peer: inner}
  /spare: {}
  /frame:
    /inner: {Gadget: {label: inner, tint: [0, 1, 0]}}
)",
                              "base.yaml");
  // The variables given here reach into the base's texts as well as this one's own. A variable may
  // stand for part of a text, as who does, or for a whole list, as stages does.
  const auto object = Build(R"(
extends: Test/Base
vars: {who: Mara, stages: [{count: 2}, {ease: OutBack}]}
/spare: remove
/frame/inner: {Gadget: {label: $(who) again}})");

  const auto gadget = object->GetComponent<Gadget>();
  EXPECT_EQ(gadget->label, "hello Mara");
  // The alpha of 80 in hexadecimal is 128 of 255, about 0.502.
  EXPECT_NEAR(gadget->tint.a, 0.5, 0.01);
  EXPECT_EQ(gadget->stages[0].count, 2);
  EXPECT_EQ(std::pair(gadget->stages[1].count, gadget->stages[1].ease), std::pair(7, Ease::OutBack));
  EXPECT_EQ(gadget->peerLabelAtCreation, "Mara again");
  // The override names only the label, so the inner gadget keeps the green of the base.
  EXPECT_EQ(gadget->peer->tint, (Color{0, 1, 0, 1}));
  // The spare child has been removed, which leaves the frame alone.
  EXPECT_EQ(object->ChildCount(), 1);
  // Made directly, the base falls back on its own variables, so extending it has not changed it.
  EXPECT_EQ(Instantiate("Test/Base")->GetComponent<Gadget>()->label, "hello nobody");
}

TEST_F(TemplateTest, HandlersGetAValueTheEventsArgumentOrTheSender) {
  const auto root = Build(R"yaml(
/target: {Gadget: {}}
/sender:
  Gadget: {fired: [Plain, "target:Number", "target:Gadget.Number(9)", "target:From"]})yaml");
  const auto sender = root->FindChild("sender")->GetComponent<Gadget>();
  // The four handlers run in the order listed. Plain ignores the 4, the first Number gets it, the
  // second gets the 9 written in the template, and From gets the object that holds the event.
  sender->fired(4);
  EXPECT_EQ(sender->heard, "plain ");
  EXPECT_EQ(root->FindChild("target")->GetComponent<Gadget>()->heard, "4 9 sender ");
}

TEST_F(TemplateTest, ABrokenTemplateEndsTheGameButAMissingOneOnlyFailsItsCaller) {
  Content::Get().AddTemplates("Test/broken: {Gizmo: {}}", "test.yaml");
  EXPECT_THROW(Instantiate("Test/missing"), ContentError);
  // The missing template threw at its caller and left nothing behind, so this frame passes.
  game->Frames(1);

  // Guarded keeps the error from leaving this call, yet the next frame still throws it: a caller
  // cannot swallow a broken template.
  Guarded("a caller", [] { Instantiate("Test/broken"); });
  EXPECT_THAT([&] { game->Frames(1); },
              testing::ThrowsMessage<std::runtime_error>(testing::StartsWith("test.yaml:1: ")));
}

TEST_F(TemplateTest, EveryMistakeIsReportedWithFileAndLine) {
  const std::pair<const char*, const char*> mistakes[] = {
      {"Gizmo: {}", "unknown component Gizmo"},
      {"Gadget: {colour: 1}", "has no setting colour"},
      {"Gadget: {peer: nowhere}", "no object is named nowhere"},
      {"Gadget: {fired: Missing}", "unknown handler Missing"},
      {"Gadget: {stages: [{count: many}]}", "expected a whole number"},
      {"Gadget: {stages: [{ease: Wobble}]}", "is none of"},
      {"Gadget: {label: $(unset)}", "unknown variable"},
      {"SpriteRenderer: {sprite: Graphics/nothing}", "Graphics/nothing"},
      {"extends: Test/Nothing", "unknown template"},
      {"layer: Attic", "unknown layer"},
      {"postion: [0, 0]", "no key postion"},
      {"tag: twice", "given twice"},
      {"size: [1, 2]]", ""},
  };
  for (const auto& [yaml, complaint] : mistakes) {
    // The first line makes "tag: twice" a repeated key. The mistake stands on the second line of
    // this text but is reported on the third, since Build puts a line of its own before it.
    const std::string text = std::string("tag: first\n") + yaml;
    EXPECT_THAT([&] { Build(text); }, testing::ThrowsMessage<ContentError>(testing::AllOf(
                                          testing::StartsWith("test.yaml:3: "), testing::HasSubstr(complaint))));
  }
  // A build that fails leaves no half-made objects in the scene.
  EXPECT_EQ(SceneRoot().ChildCount(), 0);
}

TEST_F(TemplateTest, EveryShippedTemplateLoads) {
  // Each complaint becomes a failure of its own, so one run shows them all.
  for (const std::string& complaint : Content::Get().CheckTemplates()) ADD_FAILURE() << complaint;
}

}  // namespace
}  // namespace vosk
