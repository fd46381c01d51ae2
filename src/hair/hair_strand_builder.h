// Builds the node chain of one strand under a strand object: a root object (HairNode + HairRoot)
// then node 0 .. n-1, each node's object a child of the one above at a fixed offset straight
// down, each with its HairNode and HairNodePhysSimulator linked both ways, and a tip marker one
// segment below the last node. The strand hangs straight down as built.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "hair/strand_template.h"
#include "platform/core/game_object.h"
#include "platform/core/prefab.h"

namespace salon {

class HairNode;
class HairRoot;
class HairNodePhysSimulator;
class Strand;

struct HairStrandEffects {
  platform::PrefabRef smokeParticle;
  platform::PrefabRef snowParticle;
  platform::PrefabRef lightParticle;
};

struct HairStrandPieces {
  // The scalp point (first point of the line); a HairNode without links, plus its HairRoot.
  HairNode* hairRoot = nullptr;
  HairRoot* rootTurner = nullptr;
  // Index 0 next to the scalp; node 0 sits on the root and is the top of the drag chain.
  std::vector<HairNode*> hairNodeList;
  std::vector<HairNodePhysSimulator*> simulators;
  // One segment below the last node; that node's childHairNode.
  platform::GameObject* tip = nullptr;
  // The nodes' angles and positions, shared by every node and simulator of the strand.
  std::shared_ptr<Strand> strand;
};

// Object names: "HairRoot", "HairNode_<i>", "HairTip".
inline constexpr const char* kHairRootName = "HairRoot";
inline constexpr const char* kHairTipName = "HairTip";
std::string HairNodeObjectName(int index);

// Adds the chain under `strand` (whose own transform is left alone). Node components are added
// parent first, so the runtime steps them from the scalp down.
HairStrandPieces BuildHairStrand(platform::GameObject& strand, const StrandTemplate& tmpl,
                                 const HairStrandEffects& effects = {});

}  // namespace salon
