/* ORQCOMP: the compression, memory and file functions of the ORQ 2 Saved Game Editor.
 *
 * Two methods write one stream layout: LZSS (matches of 2 to 17 bytes) and LZNEP (3 to 18). A stream has no header and
 * no end marker, so the caller keeps its method and its decoded size.
 *
 * The library needs no initialisation and lets no exception out. A path is a zero-terminated narrow string, as fopen
 * takes it. Any function may be called from any thread, except that calls of Compress_LZSS, Compress_LZSS_C and
 * CompressORQ must not overlap one another.
 */
#ifndef ORQCOMP_H
#define ORQCOMP_H

#include <stdint.h>

#ifdef _WIN32
#define ORQCOMP_API(result) result __stdcall
#else
#define ORQCOMP_API(result) __attribute__((visibility("default"))) result
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Encoders ------------------------------------------------------------------------------------------------------
 * `destination` holds `length` bytes and does not overlap `source`. Each encoder has a plainly written twin, `_C`. */

/* Encodes `length` bytes as an LZSS stream and returns its size, which is below `length`. Returns `length` itself when
 * nothing would be gained; `destination` then holds nothing of use.
 * The twins give the same bytes. The window outlives a call, so earlier calls can sway which of two equally long
 * matches is taken within the last 16 bytes; they never change the size of the stream. */
ORQCOMP_API(int32_t) Compress_LZSS(const void* source, void* destination, uint32_t length);
ORQCOMP_API(int32_t) Compress_LZSS_C(const void* source, void* destination, uint32_t length);

/* Encodes `length` bytes as an LZNEP stream and returns its size; 0 when `length` is 0 or less. Returns -1 when memory
 * runs out, or when the stream has reached `length` - 17 bytes with input still to encode (always so for 1 to 18
 * bytes); `destination` then holds nothing of use.
 * The twins give the same items, but may choose different distances for equally long matches. */
ORQCOMP_API(int32_t) Compress_LZNEP(const void* source, void* destination, int32_t length);
ORQCOMP_API(int32_t) Compress_LZNEP_C(const void* source, void* destination, int32_t length);

/* ---- Decoders ------------------------------------------------------------------------------------------------------
 * Each writes `size` bytes to `destination`, and does nothing when `size` is 0 or less. The result means nothing.
 *
 * They never write outside those bytes and never read past the end of a well-formed stream. A match that would cross
 * `size` is cut there; one that reaches before the start of `destination` ends the decoding and leaves the rest
 * undefined. They cannot see where `source` ends: check that an untrusted stream is long enough before you call. */

/* `minimum` is 2 for an LZSS stream and 3 for an LZNEP stream; below 1 nothing is decoded. Destination first! */
ORQCOMP_API(int32_t) ExpandLZ(void* destination, const void* source, int32_t size, int32_t minimum);

/* Decode an LZNEP stream: the first is tuned for speed, the second goes a byte at a time. Source first! */
ORQCOMP_API(int32_t) Expand_LZNEP(const void* source, void* destination, int32_t size);
ORQCOMP_API(int32_t) Nep_UnCompress_Lzss(const void* source, void* destination, int32_t size);

/* ---- Whole files ---------------------------------------------------------------------------------------------------
 * `method` is 1 for LZSS, 2 for LZNEP, and anything else for a plain copy. Both return 0 ALWAYS, also on failure.
 * The whole input is read and converted before the output is created or truncated. So the two paths may be the same,
 * and an input that cannot be read or converted leaves an existing output untouched. A write that fails, as on a full
 * disk, leaves the output cut short: convert in place only what you can afford to lose. */

/* Writes the bare stream. Input that does not compress becomes a stream of literals, an eighth longer than itself. */
ORQCOMP_API(int32_t) CompressORQ(const char* inputPath, const char* outputPath, int32_t method);

/* Writes the first `size` decoded bytes. Safe on untrusted input: writes nothing when `size` is negative, when the
 * input yields fewer bytes, or when a match crosses `size` or reaches before the start. */
ORQCOMP_API(int32_t) ExpandORQ(const char* inputPath, const char* outputPath, int32_t size, int32_t method);

/* ---- Memory and files ------------------------------------------------------------------------------------------- */

/* Returns a new block of `size` spaces (0x20), to be released with FreeMemory. Returns null for size 0, for a size
 * above 2^31 - 1, and when memory runs out. */
ORQCOMP_API(void*) AllocateMemory(uint32_t size);

/* Releases a block from AllocateMemory or ReadFromFile; null is ignored. The result means nothing. */
ORQCOMP_API(int32_t) FreeMemory(void* address);

/* Sets `count` bytes to the low byte of `value` and returns `destination`. */
ORQCOMP_API(void*) SetMemory(void* destination, int32_t value, uint32_t count);

/* Returns the byte at `address`. */
ORQCOMP_API(uint8_t) GetMemory(const void* address);

/* Reads a whole file into a new block exactly as long as the file, to be released with FreeMemory. Returns null when
 * the file is empty or cannot be read, or when no block is obtained. */
ORQCOMP_API(void*) ReadFromFile(const char* path);

/* Writes `count` bytes over the start of an existing file, which is neither created nor truncated. Returns the number
 * of bytes that reached the file, or: -1 `path` is null, -2 `data` is null, -3 `count` is 0 or less, -4 the file
 * cannot be opened for update. */
ORQCOMP_API(int32_t) WriteToFile(const char* path, const void* data, int32_t count);

/* <windows.h> claims the next two names. Where it is included first they are left out here: call them from a source
 * file that does without it, or look them up with GetProcAddress. */
#ifndef _WINDOWS_

/* Copies `count` bytes between ranges that do not overlap and returns `destination`. */
ORQCOMP_API(void*) CopyMemory(void* destination, const void* source, uint32_t count);

/* Reads up to `count` bytes from `position`, counted from 1. Returns 1 when done, also when the file ends early: the
 * remaining bytes of `destination` then keep their values. Returns 0 when the file cannot be opened or read,
 * `destination` is null, `position` is below 1 or `count` is negative. */
ORQCOMP_API(int32_t) ReadFile(const char* path, void* destination, int32_t position, int32_t count);

#endif

#ifdef __cplusplus
}
#endif

#endif
