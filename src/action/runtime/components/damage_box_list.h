#pragma once

#include <vector>

#include "action/runtime/components/hit_box.h"

class CmpCollision;

/// The damage boxes of all objects in the game, in the order in which the objects joined it.
///
/// Every actor looks through all the others in every frame. With the boxes side by side here, a pair that is apart
/// costs four comparisons, where asking the other object would cost a message.
class DamageBoxList {
 public:
  static DamageBoxList& Instance();

  /// Calls `visit(CmpCollision&)` for each box that overlaps the area. A box that a visit moves is tested where it is
  /// when its turn comes; objects that a visit creates are not visited.
  template <class Visit>
  void ForEachOverlap(HitBox area, Visit visit) const {
    const size_t count = m_boxes.size();
    for (size_t i = FindOverlap(area, 0, count); i < count; i = FindOverlap(area, i + 1, count)) visit(*m_owners[i]);
  }

 private:
  friend class CmpCollision;

  void Add(CmpCollision& owner);
  void Remove(CmpCollision& owner);
  void Update(const CmpCollision& owner);
  /// Gives `end` when there is none.
  size_t FindOverlap(HitBox area, size_t begin, size_t end) const;

  std::vector<HitBox> m_boxes;
  std::vector<CmpCollision*> m_owners;
};
