/*
 * Empties a folder object of its children, on Awake or when a script calls Flatten, setting their
 * active states before moving them.
 */
#include "template/scene/HierarchyFolderObject.h"

#include "engine/core/assets/Assets.h"
#include "engine/core/object/GameObject.h"

void HierarchyFolderObject::Awake() {
  if (ExecutionTime == Execution::ViaScript) return;
  Flatten();
  engine::Destroy(this);
}

void HierarchyFolderObject::Flatten() {
  engine::Transform* self = GetTransform();
  const int count = self->ChildCount();
  if (count == 0) return;

  for (int i = count - 1; i >= 0; --i) {
    engine::GameObject* child = self->GetChild(i)->GetGameObject();
    switch (ChildrenActiveState) {
      case ActiveState::True: child->SetActive(true); break;
      case ActiveState::False: child->SetActive(false); break;
      // Needs the old parent: a child switched on under an inactive folder reads false here and so
      // stays hidden once it has left.
      case ActiveState::InheritFromActiveInHierarchy: child->SetActive(child->ActiveInHierarchy()); break;
      case ActiveState::DontChange: break;
    }
  }

  // Children move out one by one, so walk a copy of the list.
  std::vector<engine::Transform*> children = self->Children();
  if (GroupSize < 2) {
    for (auto it = children.rbegin(); it != children.rend(); ++it) (*it)->SetParent(nullptr, true);
    return;
  }
  engine::Transform* group = nullptr;
  int inGroup = 0;
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    // Groups fill from the last child backwards; seven children with a GroupSize of 3 give groups
    // of 3, 3 and 1.
    if (!group || inGroup == GroupSize) {
      group = engine::GameObject::Create(Name())->GetTransform();
      inGroup = 0;
    }
    (*it)->SetParent(group, true);
    ++inGroup;
  }
}
