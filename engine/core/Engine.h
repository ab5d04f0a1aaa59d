#pragma once
// Everything a game file needs from the engine core, in one include.
#include "engine/core/app/Application.h"
#include "engine/core/assets/Assets.h"
#include "engine/core/event/Event.h"
#include "engine/core/log/Logger.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Mathf.h"
#include "engine/core/math/Matrix4x4.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Rect.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/math/Vector4.h"
#include "engine/core/object/GameObject.h"
#include "engine/core/object/LayerNames.h"
#include "engine/core/object/Ref.h"
#include "engine/core/object/Transform.h"
#include "engine/core/random/Random.h"
#include "engine/core/routine/Routine.h"
#include "engine/core/routine/Waits.h"
#include "engine/core/scene/SceneManager.h"
#include "engine/core/storage/FileSystem.h"
#include "engine/core/storage/Prefs.h"
#include "engine/core/dispatch/MainThread.h"
#include "engine/core/time/Time.h"

namespace engine {

// A copy of a template, returned as its root's component T (null when the root has none).
template <class T>
T* InstantiateAs(const PrefabRef& prefab, Transform* parent = nullptr) {
  GameObject* root = Instantiate(prefab, parent);
  return root ? root->GetComponent<T>() : nullptr;
}

}  // namespace engine
