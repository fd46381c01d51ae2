// How the process gives memory back to the system. Scenes load and free pictures of many
// megabytes; left to itself the C library keeps freed blocks in its heaps, where the next
// scene's blocks of other sizes fragment them, and the resident size climbs with every visit
// while the memory in use stays flat. With the GNU C library, blocks of a megabyte and more
// get mappings of their own (freeing one unmaps it) and the heaps are trimmed after a frame that
// unloaded a scene. Elsewhere, and under the address sanitizer (its own allocator), both do
// nothing.
#pragma once

#include <cstddef>

namespace platform {

// The size from which a block gets a mapping of its own.
inline constexpr std::size_t kOwnMappingBytes = 1u << 20;

// Once at start, before the big allocations.
void KeepBigBlocksInTheirOwnMappings();
// Hands the free pages of the heaps back to the system (a few milliseconds; not every frame).
void ReturnFreedMemory();

}  // namespace platform
