// The starting look of each character's hair: lengths, style and shape of every strand, laid on
// a freshly built character through the hair's own save and load. The shape follows the head:
// a lock leaves its anchor along the head's outline and falls once it is clear of the face.
#pragma once

#include <string>

#include "app/global_value.h"

namespace salon {

class CharScripts;

struct HairstyleLook {
  const char* id = "";
  const char* what = "";
  HairTextureState state = HairTextureState::Straight_Normal;
  int bangs = 3;              // nodes of the front locks nearest the parting
  int sidePairs = 2;          // front pairs, from the outside in, that hang as side locks
  int sides = 20;             // nodes of the side locks
  int back = 20;              // nodes of the back locks along the crown
  int backInner = 18;         // nodes of the inner row of back locks
  bool curtainBangs = false;  // bangs part in the middle and follow the face; else they fall
  int frontSide = 0;          // +1 / -1: every front lock goes to that side (a sweep)
  float sweep = 0;  // degrees the hanging hair leans (positive: to the right of the screen)
  float flick = 0;  // degrees the last two nodes turn outward (negative: inward)
};

// The look of a character id; a plain long style for anything else.
const HairstyleLook& LookFor(const std::string& id);

// Shapes every strand of the rig's built character. False when there is no character.
bool ShapeHair(CharScripts& rig, const HairstyleLook& look);

}  // namespace salon
