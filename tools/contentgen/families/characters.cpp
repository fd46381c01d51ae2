// The nine characters: every rig picture, the skeleton and template of each, and the portraits
// of the character choice.
#include <fstream>
#include <stdexcept>

#include "../output.h"
#include "characters_art.h"

namespace contentgen {

namespace {

// The compact dump serves as the recipe and the indented one as the file's text. The text is
// captured by value, so the job can run after the json object is gone.
void AddJson(Registry& registry, const std::string& output, const nlohmann::json& json) {
  Job job;
  job.output = output;
  job.recipe = json.dump();
  job.build = [text = json.dump(1)](const fs::path& target) {
    std::ofstream out(target, std::ios::binary);
    out << text << "\n";
    if (!out) throw std::runtime_error("cannot write " + target.string());
  };
  registry.Add(std::move(job));
}

void RegisterCharacters(Registry& registry) {
  using namespace characters;
  for (const Look& look : Looks()) {
    for (const Piece& piece : Pieces(look)) {
      registry.AddSvg(PiecePath(look, piece.attachment) + ".png", piece.width, piece.height,
                      PieceSvg(piece));
    }
    AddJson(registry, SkeletonPath(look) + ".skel.json", SkeletonJson(look));
    AddJson(registry, TemplatePath(look) + ".json", TemplateJson(look));
    // The choice card: the character as the game draws it with its default hairstyle
    // (tools/portraits), else the plain drawing.
    const fs::path card = registry.SourceDir() / "characters" / "portraits" / (look.id + ".png");
    if (fs::is_regular_file(card)) {
      registry.AddCopy(PortraitPath(look) + ".png", card);
    } else {
      registry.AddSvg(PortraitPath(look) + ".png", kPortraitWidth, kPortraitHeight,
                      PortraitSvg(look));
    }
  }
}

}  // namespace

CONTENTGEN_FAMILY(characters, "2", RegisterCharacters);

}  // namespace contentgen
