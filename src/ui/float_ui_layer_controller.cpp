/*
 * Drives the two floating buttons: initialization places them, fills in the gem count and connects
 * the clicks, which then enter the shop view or quit the top view through the view system. Callers
 * show, hide, move or block the buttons through the setters, and a setter whose bound object is
 * gone does nothing. The shop's home position, taken once at initialization, is the base of later
 * moves.
 */
#include "ui/float_ui_layer_controller.h"

#include <string>

#include "engine/tweens.h"
#include "frame/system_manager.h"
#include "ui/button_controller.h"
#include "ui/ui_links.h"
#include "ui/ui_system_manager.h"
#include "ui/view/view_element_system.h"

namespace Lorvane::UI {

void FloatUILayerController::OnInitialize() {
  if (auto* e = shopElementController.Get()) e->Initialize();
  if (auto* e = backElementController.Get()) e->Initialize();
  const UILinks& links = UILinks::Current();
  // Fills in the balance now, since the connection below only brings later changes.
  SetGemCount(links.GemBalance());
  if (links.gemBalanceChanged) gemChanged = links.gemBalanceChanged->Connect([this](int gems) { SetGemCount(gems); });
  for (Engine::Node* n : {shop.Get(), back.Get()}) {
    if (!n) continue;
    Engine::RectTransform& rt = n->rectTransform();
    rt.SetAnchoredPosition(rt.anchoredPosition() - Engine::Vector2{0, kTopOffset});
  }
  // Read after the shift above, so home includes it: a template y of -30 gives a home y of -50.
  if (Engine::Node* s = shop.Get()) shopHomePosition = s->rectTransform().anchoredPosition();
  if (auto* b = shopButton.Get()) shopClick = b->OnClick().Connect([this] { ShopClicked(); });
  if (auto* b = backButton.Get()) backClick = b->OnClick().Connect([this] { BackClicked(); });
}

void FloatUILayerController::OnDestroy() {
  // The tween and the connections reach into this object or its nodes, so they end here.
  KillTween(moveTween);
  shopClick.Reset();
  backClick.Reset();
  gemChanged.Reset();
  if (Instance() == this) ResetInstance();
}

void FloatUILayerController::SetGemCount(int gems) {
  if (Engine::Text* t = gemText.Get()) t->SetText(std::to_string(gems));
}

void FloatUILayerController::SetShow(GameFramework::UI::UIElementController* element, bool show, bool immediate) {
  if (!element) return;
  // The visible element is null until the controller is initialized, and a call may come before
  // that.
  element->Initialize();
  GameFramework::UI::IVisibleElement* visible = element->VisibleElement();
  if (!visible) return;
  if (show)
    visible->Show(immediate);
  else
    visible->Hide(immediate);
}

void FloatUILayerController::SetShopShow(bool show, bool immediate) {
  SetShow(shopElementController.Get(), show, immediate);
}

void FloatUILayerController::SetBackShow(bool show, bool immediate) {
  SetShow(backElementController.Get(), show, immediate);
}

void FloatUILayerController::SetShopEnable(bool enable) {
  if (Engine::CanvasGroup* g = shopCanvasGroup.Get()) g->SetBlocksRaycasts(enable);
}

void FloatUILayerController::MoveShopButton(Engine::Vector2 offset) {
  Engine::Node* s = shop.Get();
  if (!s) return;
  KillTween(moveTween);
  // The target counts from home, not from the current position, so offsets never add up: with home
  // y -50, an offset of 10 ends at -40 however often it is asked for.
  moveTween = Engine::Tweens::AnchorPos(*s, shopHomePosition + offset, kMoveDuration);
  moveTween->SetEase(Engine::Ease::InOutSine);
}

void FloatUILayerController::EnableInteractable() {
  if (Engine::CanvasGroup* g = layerCanvasGroup.Get()) g->SetBlocksRaycasts(true);
}

void FloatUILayerController::DisableInteractable() {
  if (Engine::CanvasGroup* g = layerCanvasGroup.Get()) g->SetBlocksRaycasts(false);
}

View::ViewElementSystem* FloatUILayerController::ViewSystem() const {
  // A system that was set wins over the registry's.
  if (viewElementSystem) return viewElementSystem;
  SystemManager* registry = SystemManager::Current();
  return registry && registry->uiSystemManager ? &registry->uiSystemManager->View() : nullptr;
}

void FloatUILayerController::ShopClicked() {
  View::ViewElementSystem* views = ViewSystem();
  if (!views) return;
  // With the shop already on top, another click must not stack a second one.
  if (views->HasCurrentView() && views->CurrentViewType() == View::ViewType::Shop) return;
  views->EnterView(View::ViewType::Shop, false, {});
}

void FloatUILayerController::BackClicked() {
  if (View::ViewElementSystem* views = ViewSystem()) views->TryQuitView(false);
}

}  // namespace Lorvane::UI
