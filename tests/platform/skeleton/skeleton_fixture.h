// A small figure shared by the skeleton tests: a body that turns, an arm and a head on it, eyes
// that blink, a dress with two looks and a second skin.
#pragma once

#include <string>

#include "platform/skeleton/skeleton_data.h"

namespace skeleton_fixture {

// Test numbers are worked out from this text, so changing a value means changing them too. Parents
// stand before their children because the parser refuses the reverse. Positions are relative to
// the parent: Glasses ends up at 100 + 200 + 2 * 10 = 320 above the origin, as Head doubles its
// children's offsets. Slots are listed in drawing order. The "alt" skin holds only Dress_1, which
// leaves other lookups to the default skin. Wrap runs from 350 to 10 degrees to exercise the
// shortest turn, and Blink ends on a null name, which hides the eyes.
inline const char* kFigure = R"json({
  "skeleton": { "name": "figure", "width": 400, "height": 600 },
  "bones": [
    { "name": "root" },
    { "name": "Body", "parent": "root", "y": 100 },
    { "name": "Arm", "parent": "Body", "x": 100 },
    { "name": "Head", "parent": "Body", "y": 200, "scaleX": 2, "scaleY": 2 },
    { "name": "Glasses", "parent": "Head", "x": 0, "y": 10 }
  ],
  "slots": [
    { "name": "Body", "bone": "Body", "attachment": "Body" },
    { "name": "Dress", "bone": "Body", "attachment": "Dress_1", "color": "FF000080" },
    { "name": "Eyes", "bone": "Head", "attachment": "Eyes_Open" },
    { "name": "Hat", "bone": "Head" }
  ],
  "skins": [
    { "name": "alt", "attachments": {
        "Dress": { "Dress_1": { "path": "Figure/Alt_Dress_1", "width": 50, "height": 50 } } } },
    { "name": "default", "attachments": {
        "Body": { "Body": { "path": "Figure/Body", "width": 100, "height": 200 } },
        "Dress": { "Dress_1": { "path": "Figure/Dress_1", "width": 80, "height": 60 },
                   "Dress_2": { "path": "Figure/Dress_2", "width": 80, "height": 60 } },
        "Eyes": { "Eyes_Open": { "path": "Figure/Eyes_Open", "x": 0, "y": 5, "width": 40, "height": 10 },
                  "Eyes_Closed": { "path": "Figure/Eyes_Closed", "width": 40, "height": 4 } },
        "Hat": { "Hat_1": { "path": "Figure/Hat_1", "width": 30, "height": 30 } } } }
  ],
  "animations": {
    "Turn": { "bones": { "Body": { "rotate": [ { "time": 0, "value": 0 }, { "time": 1, "value": 90 } ] } } },
    "Step": { "bones": { "Body": { "rotate": [ { "time": 0, "value": 0, "curve": "stepped" },
                                                { "time": 1, "value": 90 } ] } } },
    "Wrap": { "bones": { "Body": { "rotate": [ { "time": 0, "value": 350 }, { "time": 1, "value": 10 } ] } } },
    "Slide": { "bones": { "Body": {
        "translate": [ { "time": 0, "x": 0, "y": 0 }, { "time": 1, "x": 40, "y": -20 } ],
        "scale": [ { "time": 0, "x": 1, "y": 1, "curve": "stepped" }, { "time": 1, "x": 2, "y": 3 } ] } } },
    "Blink": { "slots": { "Eyes": {
        "attachment": [ { "time": 0, "name": "Eyes_Closed" }, { "time": 0.2, "name": "Eyes_Open" },
                        { "time": 0.4, "name": null } ],
        "rgba": [ { "time": 0, "color": "FFFFFFFF" }, { "time": 0.4, "color": "00000000" } ] } } },
    "Idle": { "bones": { "Head": { "rotate": [ { "time": 0, "value": 0 }, { "time": 0.25, "value": 5 },
                                                { "time": 0.5, "value": 0 } ] } } },
    "Show": { "bones": { "Arm": { "rotate": [ { "time": 0, "value": 0 }, { "time": 0.4, "value": 30 } ] } } }
  }
})json";

// Parses the text directly, so no resource root or file is needed. A fault in the text would give
// null and a logged error, which is why callers assert on the result or on Initialize.
inline platform::SkeletonDataRef Figure() {
  return platform::SkeletonData::Parse(kFigure, "figure");
}

}  // namespace skeleton_fixture
