// Named colours and textures a renderer draws with ("_Color", "_MainTex", "_MainTex_2").
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/core/math.h"
#include "platform/render/texture.h"

namespace platform {

// Part of DrawState, so meshes with different modes never share a draw command.
enum class BlendMode { Alpha, Additive };

// Declared early because Create and Clone return a MaterialRef from inside the class.
class Material;
using MaterialRef = std::shared_ptr<Material>;

// Values are keyed by free-form names, so a misspelt name raises no error and reads as white or a
// null texture. Holders of the same MaterialRef all see a change; Clone first to alter one object
// alone.
class Material {
 public:
  Material() = default;
  explicit Material(std::string materialName) : name(std::move(materialName)) {}
  static MaterialRef Create(const std::string& name = "Material") {
    return std::make_shared<Material>(name);
  }
  // A copy with its own values (per-object materials).
  MaterialRef Clone() const { return std::make_shared<Material>(*this); }

  void SetColor(const std::string& property, Color c) { colors_[property] = c; }
  // White when unset.
  Color GetColor(const std::string& property) const;
  // Tells a colour explicitly set to white from an unset one, which GetColor cannot.
  bool HasColor(const std::string& property) const { return colors_.count(property) > 0; }
  // A stored null reads back just like an unset texture.
  void SetTexture(const std::string& property, TextureRef t) { textures_[property] = std::move(t); }
  TextureRef GetTexture(const std::string& property) const;

  // Shorthands for "_Color" and "_MainTex".
  Color color() const { return GetColor("_Color"); }
  void SetColor(Color c) { SetColor("_Color", c); }
  TextureRef mainTexture() const { return GetTexture("_MainTex"); }
  void SetMainTexture(TextureRef t) { SetTexture("_MainTex", std::move(t)); }

  std::string name;
  BlendMode blend = BlendMode::Alpha;

 private:
  std::map<std::string, Color> colors_;
  std::map<std::string, TextureRef> textures_;
};

inline Color Material::GetColor(const std::string& property) const {
  // Unlike operator[], find works on a const map and adds no entry for a missing name.
  auto it = colors_.find(property);
  return it == colors_.end() ? Color::white() : it->second;
}

inline TextureRef Material::GetTexture(const std::string& property) const {
  auto it = textures_.find(property);
  return it == textures_.end() ? nullptr : it->second;
}

}  // namespace platform
