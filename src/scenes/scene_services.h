// The service objects a salon scene carries: the loader of the advertising and analytics
// managers, the scene's event sink and advertising front (TavvoManager) and the bridge that shows
// advertising errors. The first copies live on across scenes; later ones remove themselves.
#pragma once

namespace salon {

void AddSceneServices();

// Everything a salon scene needs across scenes: the hair textures, the sound and music holders,
// the locked-item registry, the scene services above and the character holder.
void AddSalonHelpers();

}  // namespace salon
