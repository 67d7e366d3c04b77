#pragma once

/// How the process keeps the memory that it frees.
namespace ink::Memory {

/// Large blocks, such as pictures on their way to the graphics device and the device's own copies of them,
/// come straight from the system and go back to it as soon as they are freed, rather than staying with the
/// process for a later block that may never come. For the engine, as it starts.
void GiveBackLargeBlocks();

/// Threads share a few heaps rather than each keeping one, with its own free blocks, as the drawing threads
/// and the picture readers would. For the window, before it starts the graphics device.
void ShareHeaps();

/// Returns to the system the free pages that smaller blocks left scattered, as after a change of scene.
void GiveBackFreePages();

}  // namespace ink::Memory
