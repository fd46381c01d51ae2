// The objects every salon scene carries that outlive it: the scene loader and the sound object
// with its three sources. The first copy to start stays for the rest of the run; copies made by
// later scenes remove themselves at once.
#pragma once

namespace salon {

void AddPersistentObjects();

}  // namespace salon
