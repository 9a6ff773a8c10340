#pragma once

// Hands the heap's free memory back to the system once things have gone quiet.
//
// Sounds, videos and the web engine free what they used on threads of their own, in small blocks
// spread over the allocator's per-thread arenas. glibc keeps such blocks for reuse and returns only
// the top of each arena by itself, so a session of quick picks would keep the high-water mark of
// every arena. A trim after a quiet moment gives back the pages that hold nothing.
namespace heapTrim {

// Called on the GUI thread after work that frees memory on other threads, or much memory among
// blocks that stay (a list of tens of thousands of games read); the trim runs a couple of seconds
// after the first such call, once for all that came meanwhile.
void whenQuiet();

// Limits the allocator to a few arenas, unless MALLOC_ARENA_MAX chooses; called first in main(),
// before any thread starts. Each arena otherwise keeps its own high-water mark, and decoder threads
// come and go with every video, spreading over up to eight arenas for each processor.
// Blocks of 64 KiB and more (decoded video frames, pictures) get mappings of their own, given back
// the moment they are freed, unless MALLOC_MMAP_THRESHOLD_ or GLIBC_TUNABLES choose otherwise.
void limitArenas();

// Tells the system that the pages of the loaded libraries whose file name holds `library` will not be
// needed for a while, so that they leave the process's resident memory now, staying in the file
// cache for when they are needed again. For the web engine's library once no movie is shown: it
// cannot be unloaded, and its tens of megabytes of code would otherwise stay resident.
void releaseLibraryPages(const char *library);

} // namespace heapTrim
