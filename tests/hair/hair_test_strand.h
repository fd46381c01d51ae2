// A small strand built the way the strand prefab builds one, with its own node count and
// segment length, for the hair controller's tests.
#pragma once

#include "hair/hair_controller.h"
#include "hair/hair_node.h"
#include "hair/hair_strand_builder.h"
#include "platform/core/engine.h"
#include "platform/render/line_renderer.h"

namespace salon::testing {

// Non-owning pointers to the objects of one strand; they are usable only while the runtime that
// was current at creation keeps those objects.
struct TestStrand {
  platform::GameObject* go = nullptr;
  HairController* hc = nullptr;
  platform::LineRenderer* line = nullptr;
  HairStrandPieces pieces;
};

inline TestStrand MakeTestStrand(int nodeCount, float segment = 1.0f,
                                 platform::Vector3 at = {0, 0, 0}) {
  // Static storage keeps the template alive after the return, but each call overwrites it.
  // Anything that still refers to it from an earlier strand would then see the newer node count
  // and segment length.
  static StrandTemplate tmpl;
  tmpl = StrandTemplate::Long();
  tmpl.name = "test_strand";
  tmpl.nodeCount = nodeCount;
  tmpl.segmentLength = segment;
  TestStrand s;
  s.go = platform::GameObject::Create("Strand");
  s.go->transform()->SetPosition(at);
  s.line = s.go->AddComponent<platform::LineRenderer>();
  s.pieces = BuildHairStrand(*s.go, tmpl);
  s.hc = s.go->AddComponent<HairController>();
  s.hc->hairRoot = s.pieces.hairRoot;
  for (HairNode* n : s.pieces.hairNodeList) s.hc->hairNodeList.emplace_back(n);
  s.hc->lineRenderer = s.line;
  // Maximum and current count are equal, so the strand starts at full length.
  s.hc->maxHairNodeQty = nodeCount;
  s.hc->currentHairNodeQty = nodeCount;
  s.line->SetPositionCount(HairController::PointCountFor(nodeCount));
  s.hc->SetGradient();
  auto* stubble = platform::GameObject::Create("HairRootSprite", s.go->transform());
  auto* sr = stubble->AddComponent<platform::SpriteRenderer>();
  // A full strand shows no stubble, hence the sprite starts disabled.
  sr->SetEnabled(false);
  s.hc->rootSpriteRenderer = sr;
  return s;
}

}  // namespace salon::testing
