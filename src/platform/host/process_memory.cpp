#include "platform/host/process_memory.h"

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
#include <malloc.h>
#define SALON_GLIBC_HEAP 1
#endif

namespace platform {

void KeepBigBlocksInTheirOwnMappings() {
#ifdef SALON_GLIBC_HEAP
  // Setting the threshold also stops glibc raising it as big blocks are freed (which would put
  // them back into the heap). The trim threshold then stays at its 128 KB, so the top of a heap
  // is given back and taken again within a frame: some 40 more page faults a frame in the cut
  // scene, far under a millisecond. A higher trim threshold saves them but, measured over 80
  // scene changes, kept some 20 MB more resident.
  mallopt(M_MMAP_THRESHOLD, static_cast<int>(kOwnMappingBytes));
#endif
}

void ReturnFreedMemory() {
#ifdef SALON_GLIBC_HEAP
  malloc_trim(0);
#endif
}

}  // namespace platform
