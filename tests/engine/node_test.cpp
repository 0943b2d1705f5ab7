/*
 * Checks the life of nodes and components: callback order, activation, deferred destruction,
 * handles, the tree and rectangle layout. A probe component writes its lifecycle calls to a shared
 * log and counts its updates, while the tests drive time one frame at a time. What happens at once
 * is checked before the frame and what is deferred after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine_fixture.h"

namespace {
// Shared by all probes, so the order between several of them shows too; it outlives them and can
// be read after their destruction.
std::vector<std::string> g_log;

class Probe : public Engine::Component {
 public:
  explicit Probe(std::string name) : name_(std::move(name)) {}
  void Awake() override { g_log.push_back(name_ + ".Awake"); }
  void OnEnable() override { g_log.push_back(name_ + ".OnEnable"); }
  void Start() override { g_log.push_back(name_ + ".Start"); }
  // Updates are counted and not logged, so the expected logs do not depend on how many frames ran.
  // The hook lets a test change the tree from inside the update pass.
  void Update() override {
    ++updates;
    if (onUpdate) onUpdate();
  }
  void OnDisable() override { g_log.push_back(name_ + ".OnDisable"); }
  void OnDestroy() override { g_log.push_back(name_ + ".OnDestroy"); }
  int updates = 0;
  std::function<void()> onUpdate;

 private:
  std::string name_;
};
}  // namespace

class NodeTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    g_log.clear();
  }
};

TEST_F(NodeTest, LifecycleRunsInFixedOrder) {
  auto& root = Engine::Scene::Current().CreateRoot("Root");
  root.AddComponent<Probe>("p");
  // Awake and OnEnable have run by the time AddComponent returns; Start waits for the first frame.
  EXPECT_EQ(g_log, (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
  Frame();
  root.SetActive(false);
  // Enabling again repeats OnEnable but not Awake or Start, as the log below shows.
  root.SetActive(true);
  Engine::Node::Destroy(root);
  Frame();
  EXPECT_EQ(g_log, (std::vector<std::string>{"p.Awake", "p.OnEnable", "p.Start", "p.OnDisable", "p.OnEnable",
                                             "p.OnDisable", "p.OnDestroy"}));
}

TEST_F(NodeTest, InactiveParentKeepsChildAsleepUntilActivated) {
  auto& root = Engine::Scene::Current().CreateRoot("Root");
  // The parent is switched off before the child exists, so even Awake is held back until it is
  // activated.
  root.SetActive(false);
  auto& child = root.AddChild("Child");
  auto& probe = child.AddComponent<Probe>("c");
  EXPECT_TRUE(g_log.empty());
  Frame();
  EXPECT_EQ(probe.updates, 0);
  root.SetActive(true);
  Frame();
  EXPECT_EQ(probe.updates, 1);
  EXPECT_EQ(g_log, (std::vector<std::string>{"c.Awake", "c.OnEnable", "c.Start"}));
}

TEST_F(NodeTest, DestroyDuringUpdateIsDeferredToFrameEnd) {
  auto& root = Engine::Scene::Current().CreateRoot("Root");
  auto& a = root.AddChild("A").AddComponent<Probe>("a");
  auto& bNode = root.AddChild("B");
  auto& b = bNode.AddComponent<Probe>("b");
  // Kept outside the probe, because the probe itself is gone when the count is read after the
  // frame.
  int bUpdates = 0;
  b.onUpdate = [&] { ++bUpdates; };
  Engine::Handle<Engine::Node> handle(bNode);
  // The hook runs in the update of a, which was added first, so B is marked for destruction before
  // its own turn.
  a.onUpdate = [&] { Engine::Node::Destroy(bNode); };
  Frame();
  // B still got its update in the frame it was destroyed, then went away.
  EXPECT_EQ(bUpdates, 1);
  EXPECT_FALSE(handle);
  EXPECT_EQ(root.childCount(), 1u);
}

TEST_F(NodeTest, HandleIsEmptyAfterDestruction) {
  auto& root = Engine::Scene::Current().CreateRoot("Root");
  auto& probe = root.AddComponent<Probe>("p");
  Engine::Handle<Probe> h(probe);
  EXPECT_TRUE(h);
  Engine::Node::DestroyImmediate(root);
  EXPECT_FALSE(h);
  EXPECT_EQ(h.Get(), nullptr);
}

TEST_F(NodeTest, FindByPathAndReparenting) {
  auto& root = Engine::Scene::Current().CreateRoot("Home");
  auto& panel = root.AddChild("Panel");
  auto& button = panel.AddChild("Button");
  EXPECT_EQ(root.Find("Panel/Button"), &button);
  EXPECT_EQ(Engine::Scene::Current().Find("Home/Panel/Button"), &button);
  EXPECT_EQ(root.Find("Panel/Missing"), nullptr);
  // Index 0 puts the button ahead of Panel among the children of root.
  button.SetParent(&root, 0);
  EXPECT_EQ(root.child(0), &button);
  EXPECT_EQ(button.Path(), "Home/Button");
  // A node cannot move under its own descendant.
  root.SetParent(&panel);
  EXPECT_EQ(root.parent(), nullptr);
}

TEST_F(NodeTest, ComponentAddedDuringUpdateStartsNextFrame) {
  auto& root = Engine::Scene::Current().CreateRoot("Root");
  auto& p = root.AddComponent<Probe>("p");
  Probe* late = nullptr;
  p.onUpdate = [&] {
    // The test on late keeps the second frame from adding another child.
    if (!late) late = &root.AddChild("Late").AddComponent<Probe>("late");
  };
  Frame();
  ASSERT_NE(late, nullptr);
  EXPECT_EQ(late->updates, 0);
  Frame();
  EXPECT_EQ(late->updates, 1);
}

TEST_F(NodeTest, RectTransformPlacesAnchoredChildren) {
  auto& root = Engine::Scene::Current().CreateRoot("Root");
  root.rectTransform().Stretch();
  auto& child = root.AddChild("Child");
  auto& rt = child.rectTransform();
  rt.SetAnchors({0, 1}, {0, 1});  // top-left corner
  rt.SetPivot({0, 1});
  rt.SetSizeDelta({200, 100});
  // With anchor and pivot both at the top-left corner, this is the offset of the child's own
  // top-left corner. The y axis points up, so -48 moves it down and its top edge lies at 1920 - 48
  // = 1872.
  rt.SetAnchoredPosition({48, -48});
  const Engine::Rect w = rt.worldRect();
  EXPECT_FLOAT_EQ(w.x, 48);
  EXPECT_FLOAT_EQ(w.yMax(), 1920 - 48);
  EXPECT_FLOAT_EQ(w.width, 200);
  EXPECT_FLOAT_EQ(w.height, 100);
  rt.SetLocalScale(0.5f);
  EXPECT_FLOAT_EQ(rt.worldRect().width, 100);
  // The round trip is made with the 0.5 scale in place, so both directions have to take it into
  // account.
  const Engine::Vector2 p = rt.WorldToLocal(rt.LocalToWorld({10, -20}));
  EXPECT_NEAR(p.x, 10, 1e-3);
  EXPECT_NEAR(p.y, -20, 1e-3);
}
