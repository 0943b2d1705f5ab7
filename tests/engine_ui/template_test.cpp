/*
 * Builds node trees from JSON templates and checks both the finished tree and the errors reported
 * for bad input. One good template is the base: it is built as it stands, changed in one spot per
 * case of a table, and given a bad controller to make a build fail. Other tests write files to a
 * temporary folder that serves as the resource root, so loading by path and nesting go through
 * Resources. Types must be registered before a build, because the JSON refers to components and
 * controllers by their registered strings.
 */
#include "engine/template.h"

#include <filesystem>
#include <fstream>

#include "engine/builtin_components.h"
#include "engine/component_registry.h"
#include "engine/controller_registry.h"
#include "engine/image.h"
#include "engine/resources.h"
#include "engine/scroll_rect.h"
#include "engine/vertical_layout_group.h"
#include "ui_fixture.h"

using namespace Engine;

namespace {
// Controller with the kinds of field a template can bind here: node, component, lists, number,
// text and colours. Awake() takes a snapshot of them, because a look after the build could not
// tell whether they were set before or after waking.
struct PanelController : Component {
  Handle<Node> panel;
  Handle<Graphic> title;
  std::vector<Handle<Graphic>> options;
  // Registered as optional and absent from the good template, so leaving it unbound must not be an
  // error.
  Handle<Node> extra;
  float speed = 1;
  std::string label;
  std::vector<Color> colors;
  bool sawBindingsAtAwake = false;
  // speed starts at 1, so 2.5 can only have come from the template.
  void Awake() override { sawBindingsAtAwake = title && options.size() == 2 && speed == 2.5f; }
};

// Called before each test, so registering the same names again has to work.
void RegisterTestTypes() {
  RegisterBuiltinComponents();
  // Properties are registered as setters, so a JSON value takes effect through the same call that
  // code would use.
  ComponentRegistry::Register<Graphic>("Graphic")
      .Property("color", &Graphic::SetColor)
      .Property("raycastTarget", &Graphic::SetRaycastTarget);
  ControllerRegistry::Register<PanelController>("PanelController")
      .Field("panel", &PanelController::panel)
      .Field("title", &PanelController::title)
      .Field("options", &PanelController::options)
      .Field("extra", &PanelController::extra, Need::Optional)
      .Field("speed", &PanelController::speed)
      .Field("label", &PanelController::label)
      .Field("colors", &PanelController::colors);
}

// A good template; each bad case below edits one thing in it.
nlohmann::json GoodTemplate() {
  // Parsed anew on each call, so an edit in one case can't reach the next. Controller fields name
  // nodes by their path from the template's root, as in "Body/Title", while a component's
  // reference is looked up from its own node, so "Title" is enough for the ScrollRect on Body.
  return nlohmann::json::parse(R"({
    "name": "Panel",
    "rect": {"stretch": true},
    "controller": "PanelController",
    "fields": {"panel": "Body", "title": "Body/Title", "options": ["Body/A", "Body/B"],
               "speed": 2.5, "label": "hello", "colors": ["#ff0000", [0, 1, 0]]},
    "children": [
      {"name": "Body",
       "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "offsetMin": [48, 100], "offsetMax": [-48, -100]},
       "components": [{"type": "VerticalLayoutGroup", "spacing": 24, "padding": [1, 2, 3, 4],
                       "childAlignment": "UpperCenter"},
                      {"type": "ScrollRect", "content": "Title", "vertical": true, "movementType": "Clamped"}],
       "children": [
         {"name": "Title", "rect": {"size": [400, 100]}, "components": [{"type": "Graphic", "color": "#5B4BDB"}]},
         {"name": "A", "components": [{"type": "Graphic"}]},
         {"name": "Caption", "components": [{"type": "Text", "font": "NotoSans", "text": "Hi", "alignment": "MiddleRight"}]},
         {"name": "B", "active": false, "components": [{"type": "Graphic", "raycastTarget": false}]}
       ]}
    ]
  })");
}
}  // namespace

class TemplateTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    RegisterTestTypes();
    // The process id keeps test processes that run at the same time out of each other's files.
    dir = std::filesystem::temp_directory_path() / ("lorvane_tpl_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "T");
    // From here on "T/Row" stands for T/Row.json in this folder.
    Resources::SetRoot(dir);
  }
  void TearDown() override {
    std::filesystem::remove_all(dir);
    UiTest::TearDown();
  }
  void Write(const std::string& rel, const std::string& text) {
    std::filesystem::create_directories((dir / rel).parent_path());
    // The temporary stream closes at the end of the statement, so the text is written out before
    // the next load. An existing file is replaced.
    std::ofstream(dir / rel) << text;
  }
  std::filesystem::path dir;
};

TEST_F(TemplateTest, BuildsTheTreeAndBindsBeforeAnythingWakes) {
  auto t = Template::FromJson("T/Panel", GoodTemplate());
  std::vector<TemplateError> errors;
  Node& root = Root("Canvas");
  Node* panel = t->Instantiate(root, errors);
  ASSERT_NE(panel, nullptr) << (errors.empty() ? "" : errors[0].ToString());
  auto* c = panel->GetComponent<PanelController>();
  ASSERT_NE(c, nullptr);
  EXPECT_TRUE(c->sawBindingsAtAwake);
  // Compared by address: the handles must point into this very instance.
  EXPECT_EQ(c->panel.Get(), panel->Find("Body"));
  EXPECT_EQ(c->title.Get(), panel->Find("Body/Title")->GetComponent<Graphic>());
  ASSERT_EQ(c->options.size(), 2u);
  EXPECT_EQ(c->label, "hello");
  EXPECT_EQ(c->colors, (std::vector<Color>{Color(1, 0, 0), Color(0, 1, 0)}));
  // Find() also reaches inactive nodes, so B can be bound and checked although it is switched off.
  EXPECT_FALSE(panel->Find("Body/B")->activeSelf());
  EXPECT_FALSE(panel->Find("Body/B")->GetComponent<Graphic>()->raycastTarget());
  EXPECT_EQ(panel->Find("Body/Title")->GetComponent<Graphic>()->color(), Color::FromHex(0x5B4BDB));
  auto* scroll = panel->Find("Body")->GetComponent<ScrollRect>();
  EXPECT_EQ(scroll->content(), panel->Find("Body/Title"));
  EXPECT_EQ(scroll->movementType(), ScrollRect::MovementType::Clamped);
  auto* v = panel->Find("Body")->GetComponent<VerticalLayoutGroup>();
  EXPECT_EQ(v->spacing(), 24);
  EXPECT_EQ(v->padding(), (RectOffset{1, 2, 3, 4}));
  // Panel fills the 1080 x 1920 canvas, and Body's offsets take 48 off the left and right and 100
  // off the top and bottom, leaving a height of 1720.
  const Rect body = panel->Find("Body")->rectTransform().worldRect();
  EXPECT_FLOAT_EQ(body.x, 48);
  EXPECT_FLOAT_EQ(body.height, 1920 - 200);
  EXPECT_FLOAT_EQ(panel->Find("Body/Title")->rectTransform().size().x, 400);
}

// Makes one edit per case and expects exactly one error, so a mistake must not set off others: an
// unknown controller, for one, is not followed by complaints about its fields.
TEST_F(TemplateTest, EachKindOfMistakeIsNamedWithItsNodeAndField) {
  struct Case {
    const char* what;
    const char* pointer;  // JSON pointer to change in the good template
    const char* value;    // new JSON value ("-" removes the key)
    const char* nodePath;
    const char* field;
    const char* message;
  };
  // Node paths start at the root node's name, Panel; the template's own name is checked
  // separately. Errors in a property read "Component.property". Children count from zero, so
  // /children/0/children/1 is node A.
  const Case cases[] = {
      {"unknown component", "/children/0/components/0/type", R"("Gizmo")", "Panel/Body", "Gizmo",
       "unknown component 'Gizmo'"},
      {"unknown property", "/children/0/components/0/spaceing", "3", "Panel/Body", "VerticalLayoutGroup.spaceing",
       "unknown property"},
      {"wrong value type", "/children/0/components/0/spacing", R"("wide")", "Panel/Body",
       "VerticalLayoutGroup.spacing", "expected a number"},
      {"bad enum", "/children/0/components/0/childAlignment", R"("Middle")", "Panel/Body",
       "VerticalLayoutGroup.childAlignment", "unknown value 'Middle'"},
      {"bad colour", "/children/0/children/0/components/0/color", R"("#12")", "Panel/Body/Title", "Graphic.color",
       "expected a colour"},
      {"unknown controller", "/controller", R"("NoSuchController")", "Panel", "controller",
       "unknown controller 'NoSuchController'"},
      {"unknown field", "/fields/titel", R"("Body/Title")", "Panel", "PanelController.titel", "unknown field"},
      {"unbound field", "/fields/title", "-", "Panel", "PanelController.title", "not bound"},
      {"path that does not resolve", "/fields/panel", R"("Bodyy")", "Panel", "PanelController.panel",
       "no node 'Bodyy'"},
      {"node without the component", "/fields/title", R"("Body")", "Panel", "PanelController.title",
       "node 'Body' has no Graphic"},
      {"list item that does not resolve", "/fields/options/1", R"("Body/C")", "Panel", "PanelController.options",
       "item 1: no node 'Body/C'"},
      {"component reference that does not resolve", "/children/0/components/1/content", R"("Nope")", "Panel/Body",
       "ScrollRect.content", "no node 'Nope'"},
      {"required component reference missing", "/children/0/components/1/content", "-", "Panel/Body",
       "ScrollRect.content", "not bound"},
      {"unknown sprite", "/children/0/children/1/components/0",
       R"({"type": "Image", "sprite": "T/Sprites/Missing"})", "Panel/Body/A", "Image.sprite",
       "unknown sprite 'T/Sprites/Missing'"},
      {"unknown font", "/children/0/children/1/components/0", R"({"type": "Text", "font": "NoSuchSans"})",
       "Panel/Body/A", "Text.font", "unknown font 'NoSuchSans'"},
      {"unknown node key", "/children/0/colour", "1", "Panel/Body", "colour", "unknown node key"},
      {"unknown rect key", "/children/0/rect/width", "1", "Panel/Body", "rect.width", "unknown rect property"},
      {"fields without controller", "/children/0/fields", "{}", "Panel/Body", "fields",
       "fields without a controller"},
      {"path leaving the template", "/fields/panel", R"("../../Other")", "Panel", "PanelController.panel",
       "no node '../../Other'"},
  };
  for (const Case& c : cases) {
    // Adds the case's name to a failure, since all cases share the lines below.
    SCOPED_TRACE(c.what);
    nlohmann::json j = GoodTemplate();
    const nlohmann::json::json_pointer ptr(c.pointer);
    // Assigning through a pointer to a missing key adds that key, which is how the misspelt names
    // get in. Erasing by key needs an object as the parent, so "-" suits object members and not
    // list items.
    if (std::string(c.value) == "-")
      j[ptr.parent_pointer()].erase(ptr.back());
    else
      j[ptr] = nlohmann::json::parse(c.value);
    auto t = Template::FromJson("T/Panel", j);
    std::vector<TemplateError> errors;
    EXPECT_EQ(t->Instantiate(errors), nullptr);
    ASSERT_EQ(errors.size(), 1u) << errors[0].ToString() << (errors.size() > 1 ? " | " + errors[1].ToString() : "");
    EXPECT_EQ(errors[0].templateName, "T/Panel");
    EXPECT_EQ(errors[0].nodePath, c.nodePath);
    EXPECT_EQ(errors[0].field, c.field);
    // A substring is enough, so a message may say more than the table does.
    EXPECT_NE(errors[0].message.find(c.message), std::string::npos) << errors[0].message;
  }
}

// A file that exists but can't be used still loads, as a template that reports its error from
// Validate(); a missing file gives null instead.
TEST_F(TemplateTest, BrokenFilesAreErrorsNotCrashes) {
  Write("T/Broken.json", "{\"name\": \"X\", ");
  // Valid JSON, but a list where a node object is needed.
  Write("T/List.json", "[1, 2]");
  for (const char* path : {"T/Broken", "T/List"}) {
    SCOPED_TRACE(path);
    auto t = Resources::Load<Template>(path);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->name(), path);
    auto errors = t->Validate();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].templateName, path);
  }
  EXPECT_NE(Resources::Load<Template>("T/Broken")->Validate()[0].message.find("not valid JSON"), std::string::npos);
  EXPECT_EQ(Resources::Load<Template>("T/Missing"), nullptr);
  std::vector<TemplateError> errors;
  Node& root = Root("Canvas");
  // Building by path turns the null into an error. It has no node or field to name, so ToString()
  // gives just the template and the message.
  EXPECT_EQ(Template::Instantiate("T/Missing", root, errors), nullptr);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].ToString(), "T/Missing: unknown template");
}

// A nested template takes the place of the child that refers to it. The child's name wins over
// "Row", so paths read First/Label.
TEST_F(TemplateTest, NestedTemplatesBuildInPlaceAndReportTheirOwnName) {
  Write("T/Row.json", R"({"name": "Row", "rect": {"size": [300, 80]},
                          "components": [{"type": "Graphic"}],
                          "children": [{"name": "Label", "components": [{"type": "Graphic"}]}]})");
  Write("T/List.json", R"({"name": "List", "children": [
                             {"name": "First", "template": "T/Row"},
                             {"name": "Second", "template": "T/Row", "rect": {"size": [500, 80]}}]})");
  auto list = Resources::Load<Template>("T/List");
  std::vector<TemplateError> errors;
  auto node = list->Instantiate(errors);
  ASSERT_NE(node, nullptr) << errors[0].ToString();
  EXPECT_NE(node->Find("First/Label"), nullptr);
  // First has no rect of its own and keeps the 300 from T/Row, while Second's rect overrides it
  // with 500.
  EXPECT_FLOAT_EQ(node->Find("First")->rectTransform().size().x, 300);
  EXPECT_FLOAT_EQ(node->Find("Second")->rectTransform().size().x, 500);

  // Replaces T/Row after it has been loaded once; the next build must see the new text, or the
  // unknown component would go unnoticed.
  Write("T/Row.json", R"({"name": "Row", "components": [{"type": "Gizmo"}]})");
  // A template that contains itself would nest without end, so a depth limit has to stop it with a
  // single error.
  Write("T/Loop.json", R"({"name": "Loop", "children": [{"name": "Again", "template": "T/Loop"}]})");
  errors = Resources::Load<Template>("T/List")->Validate();
  // Both children use the broken template, so more than one error is accepted and only the first
  // is checked.
  ASSERT_FALSE(errors.empty());
  EXPECT_EQ(errors[0].templateName, "T/Row");
  // The path runs through the outer tree, while templateName points to the nested file that has
  // the mistake.
  EXPECT_EQ(errors[0].nodePath, "List/First");
  errors = Resources::Load<Template>("T/Loop")->Validate();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].message.find("nest too deep"), std::string::npos);
}

TEST_F(TemplateTest, FailedBuildLeavesTheParentUntouched) {
  nlohmann::json j = GoodTemplate();
  j["controller"] = "Nothing";
  Node& root = Root("Canvas");
  std::vector<TemplateError> errors;
  EXPECT_EQ(Template::FromJson("T/Panel", j)->Instantiate(root, errors), nullptr);
  // The caller's node must not be left holding a half-built panel.
  EXPECT_EQ(root.childCount(), 0u);
}
