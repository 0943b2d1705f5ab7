/*
 * Dresses a gift box by index, holds a gift node and animates the opening. SetGift has to come
 * before OpenBox, which moves only the gift it finds at that moment. The opening is kept in
 * sequence so that ResetBox, another OpenBox or OnDestroy can stop it, while the fade from HideBox
 * is handed to the caller and not kept.
 */
#include "screens/result/gift_box.h"

#include "engine/tweens.h"

namespace Lorvane::UI::Result {

void GiftBox::SetIndex(int value) {
  index = value;
  // Index 2 starts at sprite 6 and needs 6, 7 and 8. A negative index uses the first three; one
  // past the end keeps the current pictures, though Index() still returns it.
  const std::size_t base = static_cast<std::size_t>(value < 0 ? 0 : value) * 3;
  if (base + 2 >= sprites.size()) return;
  if (Engine::Image* body = imageBody.Get(); body && sprites[base]) body->SetSprite(sprites[base]);
  if (Engine::Node* l = lid.Get())
    if (auto* image = l->GetComponent<Engine::Image>(); image && sprites[base + 1]) image->SetSprite(sprites[base + 1]);
  if (auto* image = dynamic_cast<Engine::Image*>(light.Get()); image && sprites[base + 2]) image->SetSprite(sprites[base + 2]);
}

void GiftBox::SetGift(Engine::Node& node) {
  Engine::Node* layer = giftLayer ? giftLayer.Get() : &this->node();
  node.SetParent(layer);
  node.rectTransform().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  // The gift rests at y -70, and OpenBox raises it by 200 to 130.
  node.rectTransform().SetAnchoredPosition({0, -giftOffset});
  node.rectTransform().SetLocalScale(1.0f);
  gift = &node;
}

void GiftBox::ResetBox() {
  // A running opening would overwrite the values set below, so it is stopped first.
  KillTween(sequence);
  if (Engine::CanvasGroup* g = boxGroup.Get()) g->SetAlpha(1);
  if (Engine::Node* l = lid.Get()) l->rectTransform().SetLocalRotation(0);
  if (Engine::Graphic* g = light.Get()) g->SetAlpha(0);
}

Engine::SequencePtr GiftBox::OpenBox() {
  KillTween(sequence);
  if (Engine::ParticleSystem* p = particles.Get()) p->Play();
  // The parts all start at 0 and run side by side: the light takes 0.25 s, the rise and the lid
  // 0.5 s, the growth 1 s.
  sequence = Engine::Sequence::Create();
  if (Engine::Node* g = gift.Get()) {
    auto rise = Engine::Tweens::AnchorPosY(*g, g->rectTransform().anchoredPosition().y + raiseDistance, openDuration);
    rise->SetEase(Engine::Ease::OutSine);
    sequence->Insert(0, rise);
    auto grow = Engine::Tweens::Scale(*g, growScale, growDuration);
    grow->SetEase(Engine::Ease::OutBack);
    sequence->Insert(0, grow);
  }
  if (Engine::Graphic* l = light.Get()) {
    auto fade = Engine::Tweens::Fade(*l, 1, lightDuration);
    fade->SetEase(Engine::Ease::InOutSine);
    sequence->Insert(0, fade);
  }
  if (Engine::Node* l = lid.Get()) {
    auto turn = Engine::Tweens::Rotate(*l, 90, openDuration);
    turn->SetEase(Engine::Ease::InOutSine);
    sequence->Insert(0, turn);
  }
  sequence->SetTarget(*this);
  return sequence;
}

// Null without a boxGroup, so callers check before waiting on it.
Engine::TweenPtr GiftBox::HideBox() {
  Engine::CanvasGroup* g = boxGroup.Get();
  if (!g) return nullptr;
  auto fade = Engine::Tweens::Fade(*g, 0, hideDuration);
  fade->SetEase(Engine::Ease::InOutSine);
  return fade;
}

void GiftBox::OnDestroy() { KillTween(sequence); }

}  // namespace Lorvane::UI::Result
