/*
 * Keeps boxes and owners in two vectors that share their indexes, while each owner remembers its
 * place. Adding, removing and updating must keep all three in step.
 */
#include "action/runtime/components/damage_box_list.h"

#include "action/runtime/components/cmp_collision.h"

DamageBoxList& DamageBoxList::Instance() {
  static DamageBoxList list;
  return list;
}

void DamageBoxList::Add(CmpCollision& owner) {
  owner.m_placeInList = m_owners.size();
  m_owners.push_back(&owner);
  m_boxes.push_back(owner.m_worldDamageBox);
}

void DamageBoxList::Remove(CmpCollision& owner) {
  const size_t place = *owner.m_placeInList;
  owner.m_placeInList.reset();
  m_owners.erase(m_owners.begin() + static_cast<std::ptrdiff_t>(place));
  m_boxes.erase(m_boxes.begin() + static_cast<std::ptrdiff_t>(place));
  // Erasing moves the later entries down by one, so their owners must learn the new places.
  for (size_t i = place; i < m_owners.size(); ++i) m_owners[i]->m_placeInList = i;
}

void DamageBoxList::Update(const CmpCollision& owner) { m_boxes[*owner.m_placeInList] = owner.m_worldDamageBox; }

size_t DamageBoxList::FindOverlap(HitBox area, size_t begin, size_t end) const {
  // The current size limits the search too, as a visit may have removed objects.
  for (size_t i = begin, last = std::min(end, m_boxes.size()); i < last; ++i) {
    if (area.Overlaps(m_boxes[i]) && !m_boxes[i].IsNone()) return i;
  }
  return end;
}
