// The nine characters as the game loads them: the skeleton carries every bone, slot and
// attachment the rig, the clothes rules and the reactions ask for, every picture is there at its
// drawn size, and the template's anchors, face circle and colours follow the rig's rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "platform/storage/resources.h"
#include "rgba_picture.h"

namespace {

using nlohmann::json;
using platform::Resources;

// Two tests compare against this list's length, because each character must have its own skin tone
// and its own eye colour. Every id also needs an entry in the default-clothes table below, where
// defaults.at throws for an id it doesn't know.
const std::vector<std::string> kIds = {"char1", "char2", "char3", "char4", "char5",
                                       "char6", "char7", "char8", "char9"};
// Chooses between the shirt and dress rules throughout, and the template test holds each
// template's "male" flag to the same answer, so a new boy must be added here as well as in the
// data.
bool IsBoy(const std::string& id) {
  return id == "char5" || id == "char7" || id == "char8";
}

class CharactersTest : public testing::Test {
 protected:
  // Runs before each test, so every test looks files up under the content folder whichever tests
  // ran before it.
  void SetUp() override {
    Resources::SetRoot(SALON_CONTENT_DIR);
    Resources::Rescan();
  }

  // Uses EXPECT rather than ASSERT because a fatal assertion needs a function returning void.
  // After a missing file the caller gets an empty object, so tests check for a key they need, such
  // as "bones", before going on.
  static json LoadJson(const std::string& path, const std::string& extension) {
    const auto file = Resources::Find(path, {extension});
    EXPECT_TRUE(file.has_value()) << path;
    if (!file) return json::object();
    std::ifstream in(*file);
    // With exceptions off, a syntax error gives a discarded value instead of a throw. contains()
    // is false on it, so the callers' key checks catch broken JSON too.
    return json::parse(in, nullptr, /*allow_exceptions=*/false);
  }
  static json Skeleton(const std::string& id) {
    return LoadJson("Characters/" + id + "/" + id, ".skel.json");
  }
  static json Template(const std::string& id) {
    return LoadJson("Characters/" + id + "/template", ".json");
  }
};

// Finds an attachment in the default skin, or returns null when the slot or the name is unknown
// there. The pointer leads into the caller's skeleton, so pass a named json that outlives it, not
// a temporary.
const json* Attachment(const json& skeleton, const std::string& slot, const std::string& name) {
  for (const json& skin : skeleton["skins"]) {
    if (skin["name"] != "default") continue;
    const json& slots = skin["attachments"];
    // The contains() checks must come first: operator[] on a const json may not be used with a key
    // that is absent.
    if (slots.contains(slot) && slots[slot].contains(name)) return &slots[slot][name];
  }
  return nullptr;
}

// The two names need not match: slot L_Shirt_B_7 can hold attachment L_Shirt_B_0.
struct Wear {
  std::string slot, attachment;
};

// What the character rig's default-clothes table and the make-up scene's clothes cells set.
std::vector<Wear> ClothesAskedFor(const std::string& id) {
  std::vector<Wear> wear;
  if (IsBoy(id)) {
    for (int d = 0; d <= 9; ++d) {
      // Only shirts 7 to 10 have their own B piece, the others share number 0. For d = 5 this
      // gives Shirt_6 with L_Shirt_B_0, for d = 6 Shirt_7 with L_Shirt_B_7.
      const std::string v = std::to_string(d + 1), w = d >= 6 ? v : "0";
      wear.push_back({"Shirt_1", "Shirt_" + v});
      wear.push_back({"L_Shirt_1", "L_Shirt_" + v});
      wear.push_back({"R_Shirt_1", "R_Shirt_" + v});
      wear.push_back({"L_Shirt_B_7", "L_Shirt_B_" + w});
      wear.push_back({"R_Shirt_B_7", "R_Shirt_B_" + w});
    }
  } else {
    for (int d = 0; d <= 9; ++d) {
      const std::string v = std::to_string(d + 1);
      // Dresses 1, 5, 7 and 10 go with sleeve 0. For d = 4 the pair is Dress_5 with L_Dress_0,
      // which is also what char6 wears by default.
      const std::string u = (d == 0 || d == 4 || d == 6 || d == 9) ? "0" : v;
      wear.push_back({"Dress", "Dress_" + v});
      wear.push_back({"L_Dress", "L_Dress_" + u});
      wear.push_back({"R_Dress", "R_Dress_" + u});
    }
    // Every sleeve exists, also the ones no cell asks for yet.
    for (int v = 0; v <= 10; ++v) {
      // Runs from 0 to 10 inclusive, adding sleeves 1, 5, 7 and 10 that the loop above leaves out.
      // The repeats do no harm, since each entry is merely looked up.
      wear.push_back({"L_Dress", "L_Dress_" + std::to_string(v)});
      wear.push_back({"R_Dress", "R_Dress_" + std::to_string(v)});
    }
  }
  return wear;
}

// Bones with their world setup position and rotation (no bone of the rig is scaled or turned
// except Glasses, which has no children).
struct WorldBone {
  double x = 0, y = 0, rotation = 0;
};
// Builds world positions in one pass by adding each bone's offset to its parent's, so parents must
// be listed first. A bone at y 100 under a parent at y 300 ends at 400. Plain addition holds only
// while no bone with children is turned or scaled; otherwise the offset would have to be
// transformed first.
std::map<std::string, WorldBone> WorldBones(const json& skeleton) {
  std::map<std::string, WorldBone> world;
  for (const json& b : skeleton["bones"]) {
    WorldBone w;
    if (b.contains("parent")) {
      const std::string parent = b["parent"];
      EXPECT_TRUE(world.count(parent)) << b["name"] << " listed before its parent";
      w = world[parent];
    }
    w.x += b.value("x", 0.0);
    w.y += b.value("y", 0.0);
    w.rotation += b.value("rotation", 0.0);
    world[b["name"]] = w;
  }
  return world;
}

TEST_F(CharactersTest, SkeletonHasTheBonesSlotsAndClothesTheRigAsksFor) {
  const std::map<std::string, std::vector<Wear>> defaults = {
      {"char1", {{"Dress", "Dress_6"}, {"L_Dress", "L_Dress_6"}, {"R_Dress", "R_Dress_6"}}},
      {"char2", {{"Dress", "Dress_3"}, {"L_Dress", "L_Dress_3"}, {"R_Dress", "R_Dress_3"}}},
      {"char3", {{"Dress", "Dress_2"}, {"L_Dress", "L_Dress_2"}, {"R_Dress", "R_Dress_2"}}},
      {"char4", {{"Dress", "Dress_4"}, {"L_Dress", "L_Dress_4"}, {"R_Dress", "R_Dress_4"}}},
      {"char5",
       {{"Shirt_1", "Shirt_1"},
        {"L_Shirt_1", "L_Shirt_1"},
        {"R_Shirt_1", "R_Shirt_1"},
        {"L_Shirt_B_7", "L_Shirt_B_0"},
        {"R_Shirt_B_7", "R_Shirt_B_0"}}},
      {"char6", {{"Dress", "Dress_5"}, {"L_Dress", "L_Dress_0"}, {"R_Dress", "R_Dress_0"}}},
      {"char7",
       {{"Shirt_1", "Shirt_2"},
        {"L_Shirt_1", "L_Shirt_2"},
        {"R_Shirt_1", "R_Shirt_2"},
        {"L_Shirt_B_7", "L_Shirt_B_0"},
        {"R_Shirt_B_7", "R_Shirt_B_0"}}},
      {"char8",
       {{"Shirt_1", "Shirt_3"},
        {"L_Shirt_1", "L_Shirt_3"},
        {"R_Shirt_1", "R_Shirt_3"},
        {"L_Shirt_B_7", "L_Shirt_B_0"},
        {"R_Shirt_B_7", "R_Shirt_B_0"}}},
      {"char9", {{"Dress", "Dress_1"}, {"L_Dress", "L_Dress_0"}, {"R_Dress", "R_Dress_0"}}},
  };
  for (const std::string& id : kIds) {
    SCOPED_TRACE(id);
    const json skeleton = Skeleton(id);
    ASSERT_TRUE(skeleton.contains("bones"));
    auto world = WorldBones(skeleton);
    for (const char* bone : {"root", "Body", "Neck", "Head", "Glasses"}) {
      EXPECT_TRUE(world.count(bone)) << bone;
    }
    // Accessories take the Glasses angle less 90 degrees: upright in the setup pose.
    EXPECT_DOUBLE_EQ(world["Glasses"].rotation, 90);
    EXPECT_GT(world["Glasses"].y, world["Neck"].y);

    // Maps each slot to what it wears in the setup pose. A slot without an attachment is stored
    // with an empty string, so count() still tells an empty slot from one that doesn't exist.
    std::map<std::string, std::string> setup;
    for (const json& slot : skeleton["slots"]) {
      EXPECT_TRUE(world.count(slot["bone"])) << slot["name"];
      setup[slot["name"]] = slot.value("attachment", "");
    }
    // The default clothes are checked together with the scene's clothes, so a default outside the
    // generated list still has to exist.
    std::vector<Wear> asked = ClothesAskedFor(id);
    asked.insert(asked.end(), defaults.at(id).begin(), defaults.at(id).end());
    for (const Wear& w : asked) {
      EXPECT_TRUE(setup.count(w.slot)) << "slot " << w.slot;
      EXPECT_NE(Attachment(skeleton, w.slot, w.attachment), nullptr)
          << w.slot << " / " << w.attachment;
    }
    // The setup pose wears the default clothes.
    for (const Wear& w : defaults.at(id)) EXPECT_EQ(setup[w.slot], w.attachment) << w.slot;
    // A girl has no shirt slots and a boy no dress slots.
    EXPECT_EQ(setup.count(IsBoy(id) ? "Dress" : "Shirt_1"), 0u);
  }
}

TEST_F(CharactersTest, EveryAttachmentPictureIsThereAtItsDrawnSize) {
  for (const std::string& id : kIds) {
    SCOPED_TRACE(id);
    const json skeleton = Skeleton(id);
    // Counted so that a skeleton with no attachments fails instead of passing with nothing
    // checked.
    int pictures = 0;
    for (const json& skin : skeleton["skins"]) {
      for (const auto& [slot, attachments] : skin["attachments"].items()) {
        for (const auto& [name, a] : attachments.items()) {
          const std::string path = a["path"];
          const auto file = Resources::FindTexture(path);
          ASSERT_TRUE(file.has_value()) << path;
          const auto picture = salon::testing::ReadRgba(*file);
          ASSERT_TRUE(picture.has_value()) << path;
          EXPECT_EQ(picture->width, a["width"].get<int>()) << path;
          EXPECT_EQ(picture->height, a["height"].get<int>()) << path;
          int opaque = 0;
          // Starts at 3 and steps by 4 to visit only the alpha of each RGBA pixel; every pixel
          // more than half opaque adds one.
          for (size_t i = 3; i < picture->rgba.size(); i += 4) opaque += picture->rgba[i] > 0.5f;
          EXPECT_GT(opaque, 50) << path << " shows (almost) nothing";
          ++pictures;
        }
      }
    }
    EXPECT_GT(pictures, 0);
    // A slot may be empty in the setup pose, by leaving the key out or by setting it to null. Any
    // other name must resolve, or the slot would have nothing to draw.
    for (const json& slot : skeleton["slots"]) {
      if (!slot.contains("attachment") || slot["attachment"].is_null()) continue;
      EXPECT_NE(Attachment(skeleton, slot["name"], slot["attachment"]), nullptr) << slot["name"];
    }
  }
}

// Gives the latest key time over all timelines of all bones or slots, 0 for an empty object.
// Timelines ending at 0.4 and 0.9 give 0.9. It takes the maximum over every key, so it doesn't
// depend on their order.
double LastKey(const json& timelines) {
  double last = 0;
  for (const auto& [name, timeline] : timelines.items()) {
    for (const auto& [kind, keys] : timeline.items()) {
      for (const json& k : keys) last = std::max(last, k["time"].get<double>());
    }
  }
  return last;
}

TEST_F(CharactersTest, ReactionAnimationsExistAndReadClearly) {
  struct Kind {
    std::string prefix;
    int count;
    double minLength, maxLength;
  };
  const std::vector<Kind> kinds = {{"Blink_", 4, 0.3, 1.2},
                                   {"Climax_", 3, 0.6, 1.2},
                                   {"Idle_", 3, 2.0, 3.0},
                                   {"Wow_", 3, 0.6, 1.2}};
  for (const std::string& id : kIds) {
    const json skeleton = Skeleton(id);
    const auto world = WorldBones(skeleton);
    for (const Kind& kind : kinds) {
      for (int n = 1; n <= kind.count; ++n) {
        const std::string name = kind.prefix + std::to_string(n);
        SCOPED_TRACE(id + " " + name);
        ASSERT_TRUE(skeleton["animations"].contains(name));
        const json& anim = skeleton["animations"][name];
        // The length is the later of the last bone key and the last slot key, as either part may
        // outlast the other. An animation lacking one part counts it as 0.
        const double length = std::max(LastKey(anim.value("bones", json::object())),
                                       LastKey(anim.value("slots", json::object())));
        EXPECT_GE(length, kind.minLength);
        EXPECT_LE(length, kind.maxLength);
        // Kept as a named copy because value() returns a temporary, and the items() loop below
        // needs an object that lives until it ends.
        const json bones = anim.value("bones", json::object());
        for (const auto& [bone, timelines] : bones.items()) {
          EXPECT_TRUE(world.count(bone)) << bone;
          for (const auto& [type, keys] : timelines.items()) {
            // Equal times are allowed, only going backwards fails. Timelines with one key have no
            // pair to compare.
            for (size_t i = 1; i < keys.size(); ++i) {
              EXPECT_LE(keys[i - 1]["time"].get<double>(), keys[i]["time"].get<double>());
            }
            // Idles loop: the last key matches the first, so the loop has no jump.
            if (kind.prefix == "Idle_") {
              // Timelines carry either "value" or "x" and "y". A field missing from both keys
              // reads as 0 on each side and compares equal, so one set of checks serves every
              // type.
              EXPECT_EQ(keys.front().value("value", 0.0), keys.back().value("value", 0.0));
              EXPECT_EQ(keys.front().value("x", 0.0), keys.back().value("x", 0.0));
              EXPECT_EQ(keys.front().value("y", 0.0), keys.back().value("y", 0.0));
            }
          }
        }
        const json eyes = anim["slots"]["Eyes"]["attachment"];
        for (const json& k : eyes) {
          EXPECT_NE(Attachment(skeleton, "Eyes", k["name"]), nullptr) << k["name"];
        }
        for (const json& k : anim["slots"]["Mouth"]["attachment"]) {
          EXPECT_NE(Attachment(skeleton, "Mouth", k["name"]), nullptr) << k["name"];
        }
        // Every animation starts from open eyes or a deliberate expression, never from a
        // leftover closed lid.
        ASSERT_FALSE(eyes.empty());
        EXPECT_DOUBLE_EQ(eyes.front()["time"].get<double>(), 0.0);
        EXPECT_NE(eyes.front()["name"], "Eyes_Closed");
        // A blink closes the lids in about 0.15 s from the moment they leave open.
        double closingFrom = -1;
        // Follows the lids from key to key. With open at 0, another picture at 0.10 and closed at
        // 0.25, closingFrom becomes 0.10 and the difference is 0.15. Jumping from open straight to
        // closed gives 0 and fails, so a picture in between is needed.
        bool open = false, closed = false;
        for (const json& k : eyes) {
          const double t = k["time"];
          const bool nowOpen = k["name"] == "Eyes_Open";
          // Must run before open is updated: it compares the previous key with this one, so
          // closingFrom moves only on the key that leaves open and stays put through the
          // in-between pictures.
          if (open && !nowOpen) closingFrom = t;
          open = nowOpen;
          if (k["name"] == "Eyes_Closed") {
            closed = true;
            // Still -1 if the lids close without having been open before, in which case there is
            // no closing time to measure.
            ASSERT_GE(closingFrom, 0);
            EXPECT_NEAR(t - closingFrom, 0.15, 0.051);
          }
        }
        // Blink_4 may leave the lids unclosed; if it does close them, the timing above still
        // applies.
        if (kind.prefix == "Blink_" && n <= 3) {
          EXPECT_TRUE(closed);
        }
        if (kind.prefix == "Wow_") {
          // Surprise stretches the head up, then squashes it.
          double stretch = 1, squash = 1;
          // A y scale above 1 makes the head taller and an x scale above 1 makes it wider, so the
          // two peaks are read from different axes.
          for (const json& k : anim["bones"]["Head"]["scale"]) {
            stretch = std::max(stretch, k["y"].get<double>());
            squash = std::max(squash, k["x"].get<double>());
          }
          EXPECT_GT(stretch, 1.04);
          EXPECT_GT(squash, 1.04);
        }
      }
    }
  }
}

TEST_F(CharactersTest, TemplateAnchorsAndFaceCircleFollowTheRigRules) {
  int fewestGirlFront = 1000, mostBoyFront = 0;
  std::set<std::string> skins, eyes;
  for (const std::string& id : kIds) {
    SCOPED_TRACE(id);
    const json t = Template(id);
    const json skeleton = Skeleton(id);
    ASSERT_TRUE(t.contains("hairAnchors"));
    EXPECT_EQ(t["id"], id);
    EXPECT_EQ(t["male"].get<bool>(), IsBoy(id));
    EXPECT_EQ(t["skeleton"], "Characters/" + id + "/" + id);
    const json& anchors = t["hairAnchors"];
    const int front = t["frontAnchorCount"];
    ASSERT_EQ(t["backAnchorCount"].get<int>(), 26);
    ASSERT_EQ(static_cast<int>(anchors.size()), front + 26);
    (IsBoy(id) ? mostBoyFront : fewestGirlFront) =
        IsBoy(id) ? std::max(mostBoyFront, front) : std::min(fewestGirlFront, front);

    auto world = WorldBones(skeleton);
    const double unit = 192;
    const double eyeLine = world["Glasses"].y / unit;
    const double headX = world["Head"].x / unit, headY = world["Head"].y / unit;
    const json& circle = t["faceCircle"];
    const double cx = circle["x"], cy = circle["y"];
    EXPECT_GT(circle["hardRadius"].get<double>(), 0.3);
    EXPECT_LT(circle["hardRadius"].get<double>(), circle["softRadius"].get<double>());
    EXPECT_NEAR(cy, eyeLine, 0.5) << "the face circle sits on the face";
    // Front strands are kept out of the hard radius: it must hold both eyes with room for half a
    // drawn lock (0.21 units) beside them, and leave every front scalp point outside.
    const double hard = circle["hardRadius"];
    for (double side : {-1.0, 1.0})
      EXPECT_LT(std::hypot(side * 76.0 / unit - (cx - world["Glasses"].x / unit), eyeLine - cy),
                hard - 0.25)
          << "eye " << side;
    std::set<std::string> names;
    for (int i = 0; i < static_cast<int>(anchors.size()); ++i) {
      SCOPED_TRACE("anchor " + std::to_string(i));
      const json& a = anchors[i];
      const double x = a["x"], y = a["y"];
      names.insert(a["name"].get<std::string>());
      EXPECT_EQ(a["back"].get<bool>(), i >= front) << "the last 26 carry the back hair";
      // The same point in the Head bone's space, for anchors that follow the head.
      EXPECT_EQ(a["bone"], "Head");
      EXPECT_NEAR(a["boneX"].get<double>() + headX, x, 1e-3);
      EXPECT_NEAR(a["boneY"].get<double>() + headY, y, 1e-3);
      // On the head: within a head's reach of the middle of the eye line and above it.
      EXPECT_LT(std::hypot(x - world["Glasses"].x / unit, y - eyeLine), 1.3);
      EXPECT_GT(y, eyeLine);
      if (i < front) {
        EXPECT_GT(std::hypot(x - cx, y - cy), circle["hardRadius"].get<double>())
            << "a front scalp point inside the hard radius could never be kept off the face";
        // Front strands start sideways to the left for odd indices (the rig's SetLeftHair).
        if (i % 2 == 1) {
          EXPECT_LT(x, 0);
        } else {
          EXPECT_GT(x, 0);
        }
      }
    }
    EXPECT_EQ(names.size(), anchors.size()) << "anchor names are unique";
    skins.insert(t["skinTone"].get<std::string>());
    eyes.insert(t["eyeColor"].get<std::string>());
    for (const char* colour : {"skinTone", "eyeColor", "defaultHairColor", "scalpCapColor"}) {
      const std::string c = t[colour];
      EXPECT_TRUE(c.size() == 7 && c[0] == '#') << colour << " = " << c;
    }
  }
  EXPECT_GT(fewestGirlFront, mostBoyFront) << "girls have more front anchors than boys";
  EXPECT_EQ(skins.size(), kIds.size()) << "every character has its own skin tone";
  EXPECT_EQ(eyes.size(), kIds.size()) << "every character has its own eye colour";
}

// The cap picture is white so the game can tint it with the hair; its slot starts in the
// template's cap colour, so the character arrives as drawn.
TEST_F(CharactersTest, ScalpCapIsPaintedInTheTemplateColourOverTheFaceTop) {
  for (const std::string& id : kIds) {
    SCOPED_TRACE(id);
    const json t = Template(id);
    const json skeleton = Skeleton(id);
    std::vector<std::string> order;
    for (const json& slot : skeleton["slots"]) order.push_back(slot["name"]);
    const auto at = [&](const std::string& name) {
      return std::find(order.begin(), order.end(), name) - order.begin();
    };
    ASSERT_LT(at("Scalp"), static_cast<long>(order.size()));
    ASSERT_LT(at("ScalpLine"), static_cast<long>(order.size()));
    EXPECT_GT(at("Scalp"), at("Head")) << "the cap covers the top of the face";
    EXPECT_GT(at("ScalpLine"), at("Scalp")) << "the crown's outline stays over the tinted cap";
    EXPECT_LT(at("ScalpBack"), at("Head")) << "the hair mass sits behind the head";
    std::string slotColour;
    for (const json& slot : skeleton["slots"])
      if (slot["name"] == "Scalp") slotColour = slot.value("color", "");
    EXPECT_EQ(slotColour, t["scalpCapColor"]);

    const json* cap = Attachment(skeleton, "Scalp", "Scalp");
    ASSERT_NE(cap, nullptr);
    const auto file = Resources::FindTexture((*cap)["path"]);
    ASSERT_TRUE(file.has_value());
    const auto picture = salon::testing::ReadRgba(*file);
    ASSERT_TRUE(picture.has_value());
    std::map<int, int> counts;
    for (size_t i = 0; i < picture->rgba.size(); i += 4) {
      if (picture->rgba[i + 3] < 0.99f) continue;
      const int r = std::lround(picture->rgba[i] * 255),
                g = std::lround(picture->rgba[i + 1] * 255),
                b = std::lround(picture->rgba[i + 2] * 255);
      ++counts[(r << 16) | (g << 8) | b];
    }
    ASSERT_FALSE(counts.empty());
    const int common = std::max_element(counts.begin(), counts.end(), [](auto a, auto b) {
                         return a.second < b.second;
                       })->first;
    EXPECT_EQ(common, 0xFFFFFF) << "white, to take the tint";
  }
}

TEST_F(CharactersTest, EveryCharacterHasAPortraitForTheChoiceScene) {
  for (const std::string& id : kIds) {
    SCOPED_TRACE(id);
    const json t = Template(id);
    // The template must name the very path that is loaded next, so the picture checked is the one
    // the template points to.
    EXPECT_EQ(t["portrait"], "UI/ChooseChar/" + id);
    const auto file = Resources::FindTexture("UI/ChooseChar/" + id);
    ASSERT_TRUE(file.has_value());
    const auto picture = salon::testing::ReadRgba(*file);
    ASSERT_TRUE(picture.has_value());
    // Round portrait: the middle is drawn, the corners are clear.
    EXPECT_GT(picture->Alpha(picture->width / 2, picture->height / 2), 0.99f);
    EXPECT_LT(picture->Alpha(2, 2), 0.01f);
  }
}

}  // namespace

TEST_F(CharactersTest, OpenEyesAreWideAwake) {
  // Down the middle of each open eye: the lash line arches over the top of the eye and a band of
  // white shows under it before the iris begins. A lid drawn low across the iris looks sleepy.
  for (const std::string& id : kIds) {
    SCOPED_TRACE(id);
    const auto file = Resources::Find("Characters/" + id + "/Eyes_Open", {".png"});
    ASSERT_TRUE(file.has_value());
    const auto picture = salon::testing::ReadRgba(*file);
    ASSERT_TRUE(picture);
    // The picture is centred on the face's middle; the eyes sit 76 px either side.
    for (int x : {picture->width / 2 - 76, picture->width / 2 + 76}) {
      SCOPED_TRACE("column " + std::to_string(x));
      const auto dark = [&](int y) {
        const float* p = picture->At(x, y);
        return p[3] > 0.9f && p[0] + p[1] + p[2] < 1.4f;
      };
      const auto white = [&](int y) {
        const float* p = picture->At(x, y);
        return p[3] > 0.9f && p[0] > 0.9f && p[1] > 0.9f && p[2] > 0.9f;
      };
      int y = 0;
      while (y < picture->height && !dark(y)) ++y;
      ASSERT_LT(y, picture->height / 2) << "the lash line is over the top half";
      while (y < picture->height && dark(y)) ++y;
      // The lid's soft lower edge.
      for (int edge = 0; edge < 2 && y < picture->height && !white(y); ++edge) ++y;
      int whiteRows = 0;
      while (y < picture->height && white(y)) ++y, ++whiteRows;
      EXPECT_GE(whiteRows, 7) << "rows of eye white between the lid and the iris";
      EXPECT_LE(whiteRows, 24) << "not a startled stare";
    }
  }
}

TEST_F(CharactersTest, EachChoiceCardShowsTheCharactersOwnHairstyle) {
  // Beside the arms, from the shoulders to the waist, a card shows hair only where the default
  // hairstyle is long: a bob ends at the chin and the boys' hair is short. (char4's curls end
  // at the shoulders and are left out.)
  struct Case {
    const char* id;
    bool longHair;
  };
  const Case cases[] = {{"char1", true}, {"char2", false}, {"char3", true},  {"char5", false},
                        {"char6", true}, {"char7", false}, {"char8", false}, {"char9", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    const auto file = Resources::FindTexture(std::string("UI/ChooseChar/") + c.id);
    ASSERT_TRUE(file.has_value());
    const auto picture = salon::testing::ReadRgba(*file);
    ASSERT_TRUE(picture.has_value());
    ASSERT_EQ(picture->width, 260);
    ASSERT_EQ(picture->height, 330);
    float side[2] = {0, 0};
    for (int s = 0; s < 2; ++s) {
      const int x0 = s == 0 ? 55 : 185;
      for (int y = 165; y < 201; ++y)
        for (int x = x0; x < x0 + 20; ++x) side[s] += picture->Alpha(x, y) / (36.0f * 20.0f);
    }
    if (c.longHair) {
      EXPECT_GT(std::max(side[0], side[1]), 0.6f) << "long hair hangs beside the arms";
    } else {
      EXPECT_LT(std::max(side[0], side[1]), 0.1f) << "nothing hangs below the shoulders";
    }
  }
}
