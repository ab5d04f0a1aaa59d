#pragma once
#include "engine/core/object/Component.h"

// A marker component some scene objects carry; it has no behaviour.
class GravityController : public engine::Component {};
