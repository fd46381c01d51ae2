// Everything a game component needs from the core, in one include.
#pragma once

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/game_object.h"
#include "platform/core/input_state.h"
#include "platform/core/log.h"
#include "platform/core/math.h"
#include "platform/core/prefab.h"
#include "platform/core/random.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/core/runtime.h"
#include "platform/core/scene.h"
#include "platform/core/scene_manager.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
