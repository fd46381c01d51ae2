/*
 * Creates the objects from the scalp down, linking each node to the one above, then ends the chain
 * with the tip and builds one shared Strand over the finished transforms. Joining comes last
 * because it needs the built Strand and moves the tuning already set on each node into it.
 */
#include "hair/hair_strand_builder.h"

#include "hair/hair_node.h"
#include "hair/hair_node_phys_simulator.h"
#include "hair/hair_root.h"
#include "hair/strand.h"
#include "platform/core/transform.h"

namespace salon {

using platform::GameObject;

std::string HairNodeObjectName(int index) {
  return "HairNode_" + std::to_string(index);
}

HairStrandPieces BuildHairStrand(GameObject& strand, const StrandTemplate& tmpl,
                                 const HairStrandEffects& effects) {
  HairStrandPieces pieces;
  GameObject* rootObj = GameObject::Create(kHairRootName, strand.transform());
  rootObj->transform()->SetLocalPosition({0, 0, 0});
  pieces.hairRoot = rootObj->AddComponent<HairNode>();
  pieces.rootTurner = rootObj->AddComponent<HairRoot>();

  // A negative count becomes zero, since its cast to size_t would ask reserve for a huge size.
  // With no nodes the tip hangs directly under the root.
  const int n = tmpl.nodeCount > 0 ? tmpl.nodeCount : 0;
  pieces.hairNodeList.reserve(static_cast<size_t>(n));
  pieces.simulators.reserve(static_cast<size_t>(n));
  platform::Transform* parent = rootObj->transform();
  for (int i = 0; i < n; ++i) {
    GameObject* go = GameObject::Create(HairNodeObjectName(i), parent);
    // Node 0 sits on the scalp point so that turning it swings the whole strand from there.
    go->transform()->SetLocalPosition({0, i == 0 ? 0.0f : -tmpl.segmentLength, 0});
    auto* node = go->AddComponent<HairNode>();
    auto* sim = go->AddComponent<HairNodePhysSimulator>();
    node->rotateSpeed = tmpl.rotateSpeed;
    node->smokeParticle = effects.smokeParticle;
    node->snowParticle = effects.snowParticle;
    node->lightParticle = effects.lightParticle;
    node->hairPhysSimulator = sim;
    sim->maxRotateAngle_HairMode = tmpl.maxRotateAngle_HairMode;
    sim->maxRotateAngle_ChainMode = tmpl.maxRotateAngle_ChainMode;
    sim->maxDistanceToParent = tmpl.maxDistanceToParent;
    sim->minDistanceToParent = tmpl.minDistanceToParent;
    // Node 0 gets no parent link although its object lies under the root, so EnablePhysic has no
    // effect on it. back() is still node i - 1 here, as the push comes later.
    if (i > 0) {
      HairNode* above = pieces.hairNodeList.back();
      HairNodePhysSimulator* simAbove = pieces.simulators.back();
      node->parentHairNode = above;
      above->childHairNode = go;
      sim->parentNodePhysSimulator = simAbove;
      simAbove->childNodePhysSimulator = sim;
    }
    pieces.hairNodeList.push_back(node);
    pieces.simulators.push_back(sim);
    // With three nodes and a segment of 0.5, the nodes lie 0, 0.5 and 1.0 below the root and the
    // tip 1.5.
    parent = go->transform();
  }

  pieces.tip = GameObject::Create(kHairTipName, parent);
  pieces.tip->transform()->SetLocalPosition({0, -tmpl.segmentLength, 0});
  // CalculateMotorForce needs a child below the node to measure the lower segment.
  if (!pieces.hairNodeList.empty()) pieces.hairNodeList.back()->childHairNode = pieces.tip;

  std::vector<platform::Transform*> nodes;
  nodes.reserve(pieces.hairNodeList.size());
  for (HairNode* node : pieces.hairNodeList) nodes.push_back(node->transform());
  pieces.strand = std::make_shared<Strand>();
  pieces.strand->Build(rootObj->transform(), nodes, {0, -tmpl.segmentLength});
  for (int i = 0; i < n; ++i) {
    pieces.hairNodeList[static_cast<size_t>(i)]->JoinStrand(pieces.strand, i);
    pieces.simulators[static_cast<size_t>(i)]->JoinStrand(pieces.strand, i);
  }
  return pieces;
}

}  // namespace salon
