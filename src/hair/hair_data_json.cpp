/*
 * Turns a strand's saved look into JSON text and back, and packs its colours into plain integers
 * for that record. Reading goes in two stages. FromJson bounds the text, parses it and checks
 * field by field, giving up with a reason at the first bad one; it knows nothing of the strand.
 * IsLoadableHairData then compares the parsed record with a strand's node count and the valid
 * texture states, so a record that parses may still be refused there.
 */
#include "hair/hair_data_json.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/storage/json_bounds.h"

namespace salon {

namespace {

using Json = nlohmann::ordered_json;

}  // namespace

// Independent of the current floating-point rounding mode.
int RoundHalfToEven(float v) {
  // NaN passes through clamp unchanged, and converting it to int is undefined.
  if (std::isnan(v)) return 0;
  // The limits are exact in double but not in float, so the final cast always fits an int.
  const double d = std::clamp(static_cast<double>(v), -2147483647.0, 2147483647.0);
  const double fl = std::floor(d);
  const double diff = d - fl;
  double r;
  // An exact tie goes to the even neighbour: 2.5 has floor 2 and gives 2, 3.5 has floor 3 and
  // gives 4.
  if (diff > 0.5)
    r = fl + 1;
  else if (diff < 0.5)
    r = fl;
  else
    r = std::fmod(fl, 2.0) == 0.0 ? fl : fl + 1;
  return static_cast<int>(r);
}

namespace {

// Maps 0..1 to 0..255. The negated test also sends NaN to 0; 0.5 becomes 127.5 and rounds to 128.
int Channel(float c) {
  // A channel outside 0..1 would spill into its neighbour's digits and corrupt the colour.
  if (!(c > 0.0f)) return 0;
  if (c >= 1.0f) return 255;
  return RoundHalfToEven(c * 255.0f);
}

// Returns false in every case, so a caller can report and leave in one statement; `error` may be
// null.
bool Fail(std::string* error, const std::string& why) {
  if (error) *error = why;
  return false;
}

}  // namespace

// Each channel takes three decimal digits: red 255, green 128, blue 0 gives 255128000. The largest
// result, 255255255, fits an int. Alpha is not packed.
int GetIntFromColor(platform::Color color) {
  return Channel(color.r) * 1000000 + Channel(color.g) * 1000 + Channel(color.b);
}

platform::Color GetColorFromInt(int colorInt) {
  // A hand-edited value can hold more than three digits per channel; keep each in 0..255.
  auto ch = [](int v) { return static_cast<float>(std::clamp(v, 0, 255)) / 255.0f; };
  // 255128000 splits into 255, then 255128 - 255000 = 128, then 0. Division truncates toward zero,
  // so a negative number yields no positive part and clamps to black.
  const int r = colorInt / 1000000;
  const int g = colorInt / 1000 - (colorInt / 1000000) * 1000;
  const int b = colorInt % 1000;
  return {ch(r), ch(g), ch(b), 1.0f};
}

// The ordered JSON type keeps insertion order, so the assignments below set the order of fields in
// the text.
std::string HairDataJson::ToJson() const {
  Json nodes = Json::array();
  for (const auto& n : HairNodeDataList) {
    Json node;
    node["LocalEulerAngleZ"] = n.LocalEulerAngleZ;
    nodes.push_back(std::move(node));
  }
  Json gradient;
  gradient["colorList"] = HairGradient.colorList;
  gradient["alphaList"] = HairGradient.alphaList;
  Json j;
  j["HairNodeDataList"] = std::move(nodes);
  j["HairGradient"] = std::move(gradient);
  j["IsHairRootOn"] = IsHairRootOn;
  j["TextureState"] = static_cast<int>(TextureState);
  j["InactiveNodeIndex"] = InactiveNodeIndex;
  return j.dump();
}

namespace {

// Fields are read by name: a missing one keeps the record's default (an older or hand-made file
// may lack it), a present one of the wrong type refuses the record, naming the field.
bool ReadNumber(const Json& j, const char* key, double& out, std::string* error) {
  auto it = j.find(key);
  if (it == j.end()) return true;
  if (!it->is_number()) return Fail(error, std::string(key) + " is not a number");
  out = it->get<double>();
  // The int range is enforced here so that the callers' casts are defined.
  if (!std::isfinite(out) || out < -2147483648.0 || out > 2147483647.0)
    return Fail(error, std::string(key) + " is out of range");
  return true;
}

// `d` starts from the current value, so a missing key writes the default back. A fraction is cut
// off: 12.9 is read as 12.
bool ReadOptionalInt(const Json& j, const char* key, int& out, std::string* error) {
  double d = out;
  if (!ReadNumber(j, key, d, error)) return false;
  out = static_cast<int>(d);
  return true;
}

// Null has two meanings, told apart by `ok`: true for an absent key, false for a wrong type. Every
// call resets `ok`, so test it before the next lookup. The pointer refers into `j` and lives no
// longer than it.
const Json* FindOfType(const Json& j, const char* key, bool (Json::*isType)() const,
                       const char* typeName, bool& ok, std::string* error) {
  ok = true;
  auto it = j.find(key);
  if (it == j.end()) return nullptr;
  if (!((*it).*isType)()) {
    ok = Fail(error, std::string(key) + " is not " + typeName);
    return nullptr;
  }
  return &*it;
}

}  // namespace

std::optional<HairDataJson> HairDataJson::FromJson(const std::string& text, std::string* error) {
  // {"HairNodeDataList":[{...}],"HairGradient":{"colorList":[...]}} is three levels deep.
  std::string tooBig;
  // Runs on the raw text, before the parser builds a tree from it.
  if (!platform::CheckJsonBounds(text, {kMaxHairRecordBytes, 4}, &tooBig)) {
    Fail(error, "not a hair record: " + tooBig);
    return std::nullopt;
  }
  // With exceptions turned off, malformed text comes back as a discarded value instead of a throw.
  Json j = Json::parse(text, nullptr, false);
  if (j.is_discarded()) {
    Fail(error, "not valid JSON");
    return std::nullopt;
  }
  if (!j.is_object()) {
    Fail(error, "not a JSON object");
    return std::nullopt;
  }
  HairDataJson out;
  bool ok = true;
  if (const Json* nodes = FindOfType(j, "HairNodeDataList", &Json::is_array, "a list", ok, error)) {
    if (nodes->size() > static_cast<size_t>(kMaxHairRecordNodes)) {
      Fail(error, "HairNodeDataList has " + std::to_string(nodes->size()) + " nodes, more than " +
                      std::to_string(kMaxHairRecordNodes));
      return std::nullopt;
    }
    for (const auto& n : *nodes) {
      if (!n.is_object()) {
        Fail(error, "a HairNodeDataList entry is not an object");
        return std::nullopt;
      }
      HairNodeDataJson node;
      if (!ReadOptionalInt(n, "LocalEulerAngleZ", node.LocalEulerAngleZ, error))
        return std::nullopt;
      out.HairNodeDataList.push_back(node);
    }
  }
  // Catches a node list of the wrong type before the next lookup overwrites `ok`.
  if (!ok) return std::nullopt;
  if (const Json* g = FindOfType(j, "HairGradient", &Json::is_object, "an object", ok, error)) {
    if (const Json* colors = FindOfType(*g, "colorList", &Json::is_array, "a list", ok, error)) {
      if (colors->size() > static_cast<size_t>(kMaxHairRecordNodes)) {
        Fail(error, "colorList has more keys than a gradient holds");
        return std::nullopt;
      }
      for (const auto& c : *colors) {
        if (!c.is_number()) {
          Fail(error, "colorList holds something that is not a number");
          return std::nullopt;
        }
        const double d = c.get<double>();
        if (!std::isfinite(d) || d < -2147483648.0 || d > 2147483647.0) {
          Fail(error, "colorList holds a value out of range");
          return std::nullopt;
        }
        out.HairGradient.colorList.push_back(static_cast<int>(d));
      }
    }
    if (!ok) return std::nullopt;
    if (const Json* alphas = FindOfType(*g, "alphaList", &Json::is_array, "a list", ok, error)) {
      if (alphas->size() > static_cast<size_t>(kMaxHairRecordNodes)) {
        Fail(error, "alphaList has more keys than a gradient holds");
        return std::nullopt;
      }
      for (const auto& a : *alphas) {
        if (!a.is_number()) {
          Fail(error, "alphaList holds something that is not a number");
          return std::nullopt;
        }
        // A value no float holds would not survive the next save.
        const double d = a.get<double>();
        // The limit lies just under the largest float. An infinity would be written as null, which
        // the number test above refuses on loading.
        if (!std::isfinite(d) || std::fabs(d) > 3.4e38) {
          Fail(error, "alphaList holds a value out of range");
          return std::nullopt;
        }
        out.HairGradient.alphaList.push_back(static_cast<float>(d));
      }
    }
  }
  if (!ok) return std::nullopt;
  if (const Json* root = FindOfType(j, "IsHairRootOn", &Json::is_boolean, "a boolean", ok, error))
    out.IsHairRootOn = root->get<bool>();
  if (!ok) return std::nullopt;
  int state = static_cast<int>(out.TextureState);
  if (!ReadOptionalInt(j, "TextureState", state, error)) return std::nullopt;
  // No range check here: a number outside the known states is still stored, and IsLoadableHairData
  // rejects it.
  out.TextureState = static_cast<HairTextureState>(state);
  // Written for reference only.
  if (!ReadOptionalInt(j, "InactiveNodeIndex", out.InactiveNodeIndex, error)) return std::nullopt;
  return out;
}

// Fewer nodes than the strand has are accepted, as are gradient lists longer than the needed
// slots.
bool IsLoadableHairData(const HairDataJson& data, int strandNodeCount, std::string* why) {
  const auto colors = data.HairGradient.colorList.size();
  const auto alphas = data.HairGradient.alphaList.size();
  // No gradient at all (a record without one) keeps the strand's colours; a partial one is
  // broken.
  if (colors != 0 && colors < static_cast<size_t>(kHairGradientSlots))
    return Fail(why, "the gradient has " + std::to_string(colors) + " colours, 8 are needed");
  if (alphas != 0 && alphas < static_cast<size_t>(kHairGradientSlots))
    return Fail(why, "the gradient has " + std::to_string(alphas) + " alphas, 8 are needed");
  const auto nodes = data.HairNodeDataList.size();
  // Without the max, a negative count would turn into a huge unsigned number and let any record
  // through.
  if (nodes > static_cast<size_t>(std::max(strandNodeCount, 0)))
    return Fail(why, "the record has " + std::to_string(nodes) + " nodes, the strand only " +
                         std::to_string(strandNodeCount));
  const int state = static_cast<int>(data.TextureState);
  // Three finishes of four styles each: 1 to 4 normal, 5 to 8 ice, 9 to 12 sun. 0 is refused.
  if (state < 1 || state > 12)
    return Fail(why, "texture state " + std::to_string(state) + " is not 1 to 12");
  return true;
}

}  // namespace salon
