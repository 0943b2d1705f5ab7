/*
 * Fills a reward's icon and count and leaves the reveal to its caller: UpdateUI sets the count's
 * alpha to 0, ShowText fades it to 1, and the particles are played by a call of their own.
 */
#include "screens/result/gift_item.h"

#include <string>

#include "engine/tweens.h"
#include "screens/result/result_text.h"

namespace Lorvane::UI::Result {

void GiftItem::UpdateUI(GiftType giftType, int giftCount) {
  type = giftType;
  count = giftCount;
  // Stays null for a value outside the four cases. Then, or when the chosen sprite is not set, the
  // icon keeps its picture.
  const std::shared_ptr<Engine::Sprite>* sprite = nullptr;
  switch (giftType) {
    case GiftType::Item1: sprite = &item1Sprite; break;
    case GiftType::Item2: sprite = &item2Sprite; break;
    case GiftType::Gem: sprite = &gemSprite; break;
    case GiftType::Item3: sprite = &item3Sprite; break;
  }
  if (Engine::Image* icon = imageIcon.Get(); icon && sprite && *sprite) icon->SetSprite(*sprite);
  if (Engine::Text* text = textCount.Get()) {
    Screens::ResultText::SetPlain(text, Screens::ResultText::Layout({"\xC3\x97", std::to_string(giftCount)}));
    text->SetAlpha(0);
  }
}

// Null when no count text is bound, so callers check before waiting.
Engine::TweenPtr GiftItem::ShowText() {
  Engine::Text* text = textCount.Get();
  if (!text) return nullptr;
  auto t = Engine::Tweens::Fade(*text, 1, textDuration);
  t->SetEase(Engine::Ease::InOutSine);
  return t;
}

void GiftItem::PlayParticles() {
  if (Engine::ParticleSystem* p = particles.Get()) p->Play();
}

}  // namespace Lorvane::UI::Result
