// Every hair texture set the texture manager loads: straight (thinned and blunt tip), curl, the
// 22-frame wavy sequences (thinned and blunt) and braid, each in the normal, ice and sun finish.
#include <string>

#include "../output.h"
#include "hair_textures_art.h"

namespace contentgen {

namespace {

std::string Recipe(const hair::TextureSpec& spec) {
  return "hair style=" + std::to_string(static_cast<int>(spec.style)) +
         " finish=" + std::to_string(static_cast<int>(spec.finish)) +
         " thinned=" + std::to_string(spec.thinned) +
         " length=" + std::to_string(spec.lengthIndex) + " wave=" + std::to_string(spec.wavyFrame) +
         " size=" + std::to_string(hair::kTextureWidth) + "x" +
         std::to_string(hair::kTextureHeight);
}

void AddTexture(Registry& registry, const hair::TextureSpec& spec, int entry) {
  Job job;
  job.output = "MakeUp/HairTexture/" + hair::SetName(spec.style, spec.finish, spec.thinned) + "/" +
               std::to_string(entry) + ".png";
  job.recipe = Recipe(spec);
  job.build = [spec](const fs::path& target) {
    hair::WritePng(hair::PaintHairTexture(spec), target);
  };
  registry.Add(std::move(job));
}

void RegisterHairTextures(Registry& registry) {
  for (hair::Finish finish : {hair::Finish::Normal, hair::Finish::Ice, hair::Finish::Sun}) {
    // Straight hair looks the same at every length: the manager loads entry 0 four times.
    for (bool thinned : {true, false}) {
      AddTexture(registry, {hair::Style::Straight, finish, thinned, 0, 0}, 0);
      for (int frame = 0; frame < hair::kWavyFrames; ++frame) {
        AddTexture(registry, {hair::Style::Wavy, finish, thinned, 0, frame}, frame);
      }
    }
    for (int length = 0; length < 4; ++length) {
      AddTexture(registry, {hair::Style::Curl, finish, true, length, 0}, length);
      AddTexture(registry, {hair::Style::Braid, finish, true, length, 0}, length);
    }
  }
}

}  // namespace

CONTENTGEN_FAMILY(hair_textures, "3", RegisterHairTextures);

}  // namespace contentgen
