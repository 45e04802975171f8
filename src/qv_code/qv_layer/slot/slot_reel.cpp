/*
 * Moves a strip of symbol sprites down behind a clipping window. Reset draws the new result and
 * lays it at the strip's top end, with the previous one at the bottom, so that winding back keeps
 * the same symbols in sight. After Build and Reset, a spin is Start, then Advance in each frame
 * until HasArrived, then Settle.
 */
#include "qv_code/qv_layer/slot/slot_reel.h"

#include <algorithm>

#include "framework/io/fixed_file.h"
#include "platform/engine/actions.h"

namespace {

constexpr std::array<const char*, SlotMachine::kSymbolCount> kSymbolNames{"token",  "mole",   "alli", "rhino", "bat",
                                                                          "monkey", "racoon", "kyle", "deru",  "pumo"};
const IO::FixedFile kSymbolPictures{IO::FixedFile::Picture, "sprite_opt/slot/slot_%s.png", {kSymbolNames}};

constexpr float kCellSize = 115;
constexpr int kFirstStripLength = 20;
constexpr int kStripGrowth = 5;

// In pixels and seconds.
constexpr float kFullSpeed = 1500;
// A floor for the braking, so that a reel cannot come to rest short of its stop.
constexpr float kLeastSpeed = 100;
constexpr float kDeceleration = 2250;
// From 1500, braking at 2250 would take 500 pixels to a standstill. With only 460, a reel reaches
// its stop still moving, at about 424.
constexpr float kBrakingDistance = 4 * kCellSize;
constexpr float kBumpDepth = 7;
constexpr float kBumpSeconds = 0.03f;

constexpr float kHighlightScale = 1.5f;
constexpr float kPulseScale = 1.1f;
constexpr float kPulseSeconds = 0.4f;

}  // namespace

Util::String SlotSymbolPicture(int symbol) { return kSymbolPictures.Name(kSymbolNames[symbol]); }

// To be called once: a second call would add another window and append to the same m_symbols.
void SlotReel::Build(Engine::Node& holder, int reelIndex, const Pictures& pictures) {
  m_pictures = &pictures;
  Engine::Node* window = Engine::Node::create();
  window->setContentSize({kCellSize, SlotMachine::kRowCount * kCellSize});
  window->setClipsToBounds(true);
  holder.addChild(window);
  m_strip = Engine::Node::create();
  window->addChild(m_strip);

  for (int entry = 0; entry < kFirstStripLength + kStripGrowth * reelIndex; ++entry) {
    Engine::Sprite* symbol = Engine::Sprite::create();
    symbol->setPosition(kCellSize / 2, kCellSize / 2 + kCellSize * static_cast<float>(entry));
    m_strip->addChild(symbol);
    m_symbols.push_back(symbol);
  }
}

void SlotReel::Reset() {
  std::vector<int> strip(m_symbols.size());
  std::ranges::generate(strip, SlotMachine::DrawFiller);
  // Must come before the draw, which overwrites m_result. The first reset has no earlier result
  // and keeps the fillers.
  if (m_result) std::ranges::copy(*m_result, strip.begin());
  m_result = SlotMachine::DrawReelResult();
  std::ranges::copy(*m_result, strip.begin() + GetResultStart());

  for (size_t entry = 0; entry < strip.size(); ++entry) {
    m_symbols[entry]->setTexture((*m_pictures)[strip[entry]]);
    m_symbols[entry]->stopAllActions();
  }
  RestoreScales();
  // A bump that is still running would carry the strip away from 0 again.
  m_strip->stopAllActions();
  m_strip->setPositionY(0);
}

void SlotReel::Start() {
  m_speed = kFullSpeed;
  m_isStopped = false;
}

void SlotReel::Advance(float dt) {
  if (GetDistanceLeft() <= kBrakingDistance) m_speed = std::max(m_speed - kDeceleration * dt, kLeastSpeed);
  m_strip->setPositionY(m_strip->getPositionY() - m_speed * dt);
}

// However far a long frame has carried the strip: a reel that missed its stop would spin for ever.
bool SlotReel::HasArrived() const { return GetDistanceLeft() <= 0; }

void SlotReel::Settle() {
  Stop();
  // The distance is read now, before the bump moves the strip. After an overrun of 12 it is -12,
  // so the strip goes down 7 and then up 7 + 12 = 19, a net 12 back to the stop.
  m_strip->runAction(Engine::Sequence::create(
      {Engine::MoveBy::create(kBumpSeconds, Engine::Vec2(0, -kBumpDepth)),
       Engine::MoveBy::create(kBumpSeconds, Engine::Vec2(0, kBumpDepth - GetDistanceLeft()))}));
}

void SlotReel::Highlight(SlotMachine::Row row) {
  Engine::Sprite* symbol = m_symbols[GetResultStart() + row];
  // Several lines may cross one symbol.
  symbol->stopAllActions();
  symbol->setScale(kHighlightScale);
  // Shrinks once from 1.5 to 1.1, then swings between 1 and 1.1.
  symbol->runAction(Engine::RepeatForever::create(Engine::Sequence::create(
      {Engine::ScaleTo::create(kPulseSeconds, kPulseScale), Engine::ScaleTo::create(kPulseSeconds, 1.f)})));
}

void SlotReel::RestoreScales() {
  for (Engine::Sprite* symbol : m_symbols) symbol->setScale(1);
}

float SlotReel::GetDistanceLeft() const {
  // The strip runs towards negative y. With 20 symbols the result starts at entry 17, so 17 times
  // 115 = 1955 pixels are left at y 0, and none at -1955.
  return m_strip->getPositionY() + kCellSize * static_cast<float>(GetResultStart());
}
