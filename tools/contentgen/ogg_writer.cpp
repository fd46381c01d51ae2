/*
 * Encodes one mono sample buffer into a complete Ogg Vorbis file in a single call. The samples are
 * scaled first, then the encoder is set up, its three header packets go out, and the audio follows
 * in chunks. Data moves from the analysis buffer to blocks, then packets, then pages, and only
 * pages reach the disk. Failures leave by exception, so the library state and the file handle are
 * both held by objects whose destructors release them.
 */
#include "ogg_writer.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "wav_writer.h"

namespace contentgen {

namespace {

// Owns the encoder's state so every exit path releases it.
struct Encoder {
  vorbis_info info{};
  vorbis_comment comment{};
  vorbis_dsp_state dsp{};
  vorbis_block block{};
  ogg_stream_state stream{};
  // True once dsp, block and stream are initialised. A refused sample rate throws before that, and
  // the destructor must then leave those three alone.
  bool analysis = false;

  Encoder() {
    vorbis_info_init(&info);
    vorbis_comment_init(&comment);
  }
  // Releases in reverse order of set-up, because dsp refers to info and block refers to dsp.
  ~Encoder() {
    if (analysis) {
      ogg_stream_clear(&stream);
      vorbis_block_clear(&block);
      vorbis_dsp_clear(&dsp);
    }
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
  }
  Encoder(const Encoder&) = delete;
  Encoder& operator=(const Encoder&) = delete;
};

void WritePage(std::FILE* out, const ogg_page& page, const std::filesystem::path& path) {
  if (std::fwrite(page.header, 1, static_cast<size_t>(page.header_len), out) !=
          static_cast<size_t>(page.header_len) ||
      std::fwrite(page.body, 1, static_cast<size_t>(page.body_len), out) !=
          static_cast<size_t>(page.body_len)) {
    throw std::runtime_error("cannot write " + path.string());
  }
}

}  // namespace

void WriteOgg(const std::filesystem::path& path, std::vector<float> samples, int sampleRate,
              double peakDb, float quality) {
  NormalisePeak(samples, peakDb);

  Encoder enc;
  if (vorbis_encode_init_vbr(&enc.info, 1, sampleRate, quality) != 0) {
    throw std::runtime_error("vorbis encoder refused rate " + std::to_string(sampleRate));
  }
  vorbis_comment_add_tag(&enc.comment, "ENCODER", "contentgen");
  vorbis_analysis_init(&enc.dsp, &enc.info);
  vorbis_block_init(&enc.dsp, &enc.block);
  // A fixed serial number keeps the file byte-identical from build to build.
  ogg_stream_init(&enc.stream, 0x5a10);
  enc.analysis = true;

  std::FILE* out = std::fopen(path.c_str(), "wb");
  if (!out) throw std::runtime_error("cannot write " + path.string());
  struct Closer {
    std::FILE* f;
    ~Closer() {
      if (f) std::fclose(f);
    }
  } closer{out};

  ogg_packet header, headerComment, headerCode;
  vorbis_analysis_headerout(&enc.dsp, &enc.comment, &header, &headerComment, &headerCode);
  ogg_stream_packetin(&enc.stream, &header);
  ogg_stream_packetin(&enc.stream, &headerComment);
  ogg_stream_packetin(&enc.stream, &headerCode);
  // Flushing, unlike pageout, emits pages that are not yet full, so the audio starts on a fresh
  // page as the Ogg Vorbis format requires.
  ogg_page page;
  while (ogg_stream_flush(&enc.stream, &page) != 0) WritePage(out, page, path);

  // 10000 samples go in as 4096, 4096 and 1808; the next pass finds none left and signals the end.
  // An empty buffer does so at once.
  constexpr size_t kChunk = 4096;
  size_t at = 0;
  bool ended = false;
  while (!ended) {
    const size_t count = std::min(kChunk, samples.size() - at);
    if (count == 0) {
      vorbis_analysis_wrote(&enc.dsp, 0);  // end of stream
    } else {
      float** buffer = vorbis_analysis_buffer(&enc.dsp, static_cast<int>(count));
      // A peakDb above 0 would push samples past full scale.
      for (size_t i = 0; i < count; ++i) buffer[0][i] = std::clamp(samples[at + i], -1.0f, 1.0f);
      vorbis_analysis_wrote(&enc.dsp, static_cast<int>(count));
      at += count;
    }
    // The encoder holds samples back until a block is complete, so one chunk can give no block or
    // several.
    while (vorbis_analysis_blockout(&enc.dsp, &enc.block) == 1) {
      vorbis_analysis(&enc.block, nullptr);
      vorbis_bitrate_addblock(&enc.block);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&enc.dsp, &packet) == 1) {
        ogg_stream_packetin(&enc.stream, &packet);
        while (ogg_stream_pageout(&enc.stream, &page) != 0) {
          WritePage(out, page, path);
          if (ogg_page_eos(&page)) ended = true;
        }
      }
    }
    if (count == 0 && !ended) {
      // Everything is flushed once the end-of-stream packet has gone out.
      while (ogg_stream_flush(&enc.stream, &page) != 0) WritePage(out, page, path);
      ended = true;
    }
  }
  // Closer ignores the result of fclose, so buffered write errors are caught here.
  if (std::fflush(out) != 0) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace contentgen
