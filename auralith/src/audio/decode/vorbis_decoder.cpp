// Ogg Vorbis through libogg and libvorbis.
//
// A file cut short ends inside a page that libogg will never return, since
// its body is incomplete. That page's header and lacing table usually
// survive the cut, so the packets that end before the cut are known: the
// page is rebuilt with only those segments (no granule position, no end
// flag, a fresh checksum) and fed like any other, so a cut loses at most the
// packet it falls in.
//
// The sound's length is known before the first packet: the granule
// position of the stream's last page counts its frames. The samples are
// reserved for it once, so a long file is not copied again and again as it
// grows packet by packet.
#include <ogg/ogg.h>
#include <vorbis/codec.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <new>

#include "audio/decode/decoders.hpp"

namespace auralith::audio::decode {

namespace {

constexpr std::size_t kReadBytes = 65536;
constexpr std::size_t kPageHeader = 27;
// Enough to hold the last page whole: a page is at most 65307 bytes.
constexpr std::int64_t kTailBytes = 65536;
// A granule position is believed only this far: a damaged or hostile file
// may claim any length, and no real one decodes to anywhere near this many
// times its own size.
constexpr std::int64_t kMaxGrowth = 1024;

std::int64_t read_le(const unsigned char* p, std::size_t bytes) {
    std::uint64_t v = 0;
    for (std::size_t i = bytes; i-- > 0;) v = (v << 8) | p[i];
    return static_cast<std::int64_t>(v);
}

// The granule position of the last page of stream `serial` found in the
// file's last 64 KiB, absent when there is none. The file's position is
// kept.
std::optional<std::int64_t> last_granule(InputFile& file, long serial) {
    const std::int64_t size = file.size();
    const std::int64_t here = file.tell();
    if (size <= 0 || here < 0) return std::nullopt;
    const std::int64_t from = std::max<std::int64_t>(0, size - kTailBytes);
    std::vector<unsigned char> tail(static_cast<std::size_t>(size - from));
    const std::size_t got = file.seek(from, SEEK_SET) ? file.read(tail.data(), tail.size()) : 0;
    if (!file.seek(here, SEEK_SET)) return std::nullopt;
    std::optional<std::int64_t> granule;
    for (std::size_t at = 0; at + kPageHeader <= got; ++at) {
        const unsigned char* page = tail.data() + at;
        if (std::memcmp(page, "OggS", 4) != 0 || page[4] != 0) continue;
        if (read_le(page + 14, 4) != (serial & 0xFFFFFFFF)) continue;
        const std::int64_t g = read_le(page + 6, 8);
        if (g >= 0) granule = g;  // -1: no packet ends on that page
    }
    return granule;
}

// libogg and libvorbis state, cleared in the order the libraries require.
struct VorbisState {
    ogg_sync_state sync{};
    ogg_stream_state stream{};
    bool has_stream = false;
    vorbis_info info{};
    vorbis_comment comment{};
    vorbis_dsp_state dsp{};
    vorbis_block block{};
    bool has_dsp = false;

    VorbisState() {
        ogg_sync_init(&sync);
        vorbis_info_init(&info);
        vorbis_comment_init(&comment);
    }
    ~VorbisState() {
        if (has_dsp) {
            vorbis_block_clear(&block);
            vorbis_dsp_clear(&dsp);
        }
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
        if (has_stream) ogg_stream_clear(&stream);
        ogg_sync_clear(&sync);
    }
    VorbisState(const VorbisState&) = delete;
    VorbisState& operator=(const VorbisState&) = delete;
};

class VorbisDecoder {
public:
    VorbisDecoder(InputFile& file, const std::string& shown) : file_(file), shown_(shown) {}

    std::optional<DecodeResult> run() {
        InputFile& file = file_;
        bool at_end = false;
        while (!finished() && !at_end) {
            ogg_page page;
            for (;;) {
                const int got = ogg_sync_pageout(&s_.sync, &page);
                if (got == 0) break;
                if (got < 0) {
                    // Bytes skipped to find the next page: a damaged page.
                    if (s_.has_stream) damaged_ = true;
                    continue;
                }
                take_page(page);
                if (finished()) break;
            }
            if (finished()) break;
            char* buffer = ogg_sync_buffer(&s_.sync, static_cast<long>(kReadBytes));
            const std::size_t n = buffer != nullptr ? file.read(buffer, kReadBytes) : 0;
            if (n == 0) {
                at_end = true;
            } else {
                ogg_sync_wrote(&s_.sync, static_cast<long>(n));
            }
        }
        if (at_end && !finished()) {
            take_cut_page();
            // The stream stopped without its end: cut short.
            if (!finished()) damaged_ = true;
        }
        return result();
    }

private:
    bool finished() const { return ended_ || error_.has_value(); }

    std::optional<DecodeResult> result() {
        if (!error_ && !s_.has_stream && other_codec_) return std::nullopt;
        if (!error_ && !s_.has_stream) error_ = "no Vorbis stream";
        if (!error_ && headers_ < 3) error_ = "Vorbis headers cut short";
        if (!error_ && damaged_ && sound_.samples.empty()) error_ = "damaged Vorbis stream, no audio before the damage";
        std::optional<DecodeResult> out;
        if (error_) {
            out.emplace(std::in_place_index<1>, shown_ + ": " + *error_);
        } else {
            out.emplace(std::in_place_index<0>, std::move(sound_));
        }
        return out;
    }

    void take_page(ogg_page& page) {
        if (!s_.has_stream) {
            if (ogg_page_bos(&page) != 0) try_stream(page);
            return;
        }
        if (ogg_page_serialno(&page) != s_.stream.serialno) return;  // another logical stream
        if (ogg_stream_pagein(&s_.stream, &page) != 0) {
            damaged_ = true;
            return;
        }
        take_packets();
        if (ogg_page_eos(&page) != 0 && !error_) ended_ = true;
    }

    // A stream's first page: adopted when its first packet is a Vorbis
    // identification header.
    void try_stream(ogg_page& page) {
        if (ogg_stream_init(&s_.stream, ogg_page_serialno(&page)) != 0) return;
        ogg_packet packet;
        if (ogg_stream_pagein(&s_.stream, &page) == 0 && ogg_stream_packetout(&s_.stream, &packet) == 1 &&
            vorbis_synthesis_idheader(&packet) == 1) {
            s_.has_stream = true;
            take_packet(packet);
            if (!error_) take_packets();
            return;
        }
        ogg_stream_clear(&s_.stream);
        s_.stream = ogg_stream_state{};
        other_codec_ = true;
    }

    void take_packets() {
        ogg_packet packet;
        while (!finished()) {
            const int got = ogg_stream_packetout(&s_.stream, &packet);
            if (got == 0) return;
            if (got < 0) {
                damaged_ = true;  // a hole: pages were lost
                continue;
            }
            take_packet(packet);
        }
    }

    void take_packet(ogg_packet& packet) {
        if (headers_ < 3) {
            if (vorbis_synthesis_headerin(&s_.info, &s_.comment, &packet) != 0) {
                error_ = "damaged Vorbis header";
                return;
            }
            if (++headers_ == 3) start_synthesis();
            return;
        }
        if (vorbis_synthesis(&s_.block, &packet) == 0 && vorbis_synthesis_blockin(&s_.dsp, &s_.block) == 0) {
            drain();
        } else {
            damaged_ = true;  // a damaged packet is skipped
        }
        if (packet.e_o_s != 0) ended_ = true;
    }

    void start_synthesis() {
        if (s_.info.channels < 1 || s_.info.rate < 1 || vorbis_synthesis_init(&s_.dsp, &s_.info) != 0) {
            error_ = "damaged Vorbis header";
            return;
        }
        vorbis_block_init(&s_.dsp, &s_.block);
        s_.has_dsp = true;
        sound_.channels = static_cast<std::uint64_t>(s_.info.channels);
        sound_.rate = static_cast<std::uint32_t>(s_.info.rate);
        reserve_samples();
    }

    // Room for the frames the last page counts, and one long block more:
    // the last packet may decode past the position its page gives.
    void reserve_samples() {
        const std::optional<std::int64_t> granule = last_granule(file_, s_.stream.serialno);
        const std::int64_t frame_bytes = static_cast<std::int64_t>(sizeof(float)) * s_.info.channels;
        if (!granule || *granule > file_.size() * kMaxGrowth / frame_bytes) return;
        const std::int64_t frames = *granule + vorbis_info_blocksize(&s_.info, 1);
        if (frames <= 0) return;
        try {
            sound_.samples.reserve(static_cast<std::size_t>(frames * s_.info.channels));
        } catch (const std::bad_alloc&) {
            // Not enough memory in one piece: the samples grow as they come.
        }
    }

    void drain() {
        const auto channels = static_cast<std::size_t>(s_.info.channels);
        float** pcm = nullptr;
        for (;;) {
            const int n = vorbis_synthesis_pcmout(&s_.dsp, &pcm);
            if (n <= 0) return;
            const auto frames = static_cast<std::size_t>(n);
            const std::size_t base = sound_.samples.size();
            sound_.samples.resize(base + frames * channels);
            float* out = sound_.samples.data() + base;
            for (std::size_t c = 0; c < channels; ++c) {
                const float* in = pcm[c];
                for (std::size_t f = 0; f < frames; ++f) out[f * channels + c] = in[f];
            }
            vorbis_synthesis_read(&s_.dsp, n);
        }
    }

    // The page the file's end cut through, rebuilt with the packets that end
    // before the cut.
    void take_cut_page() {
        if (!s_.has_stream || s_.sync.fill <= s_.sync.returned) return;
        const unsigned char* rest = s_.sync.data + s_.sync.returned;
        const auto avail = static_cast<std::size_t>(s_.sync.fill - s_.sync.returned);
        if (avail < kPageHeader || std::memcmp(rest, "OggS", 4) != 0 || rest[4] != 0) return;
        const std::size_t segments = rest[26];
        if (avail < kPageHeader + segments) return;
        const unsigned char* lacing = rest + kPageHeader;
        const std::size_t body_avail = avail - kPageHeader - segments;
        std::size_t pos = 0, keep_segments = 0, keep_bytes = 0;
        for (std::size_t i = 0; i < segments; ++i) {
            pos += lacing[i];
            if (pos > body_avail) break;
            if (lacing[i] < 255) {
                keep_segments = i + 1;
                keep_bytes = pos;
            }
        }
        if (keep_segments == 0) return;
        std::array<unsigned char, kPageHeader + 255> header{};
        std::memcpy(header.data(), rest, kPageHeader + keep_segments);
        header[5] = static_cast<unsigned char>(header[5] & ~0x04u);  // not the stream's end
        std::memset(header.data() + 6, 0xFF, 8);                     // granule position -1
        header[26] = static_cast<unsigned char>(keep_segments);
        ogg_page page;
        page.header = header.data();
        page.header_len = static_cast<long>(kPageHeader + keep_segments);
        page.body = const_cast<unsigned char*>(rest + kPageHeader + segments);
        page.body_len = static_cast<long>(keep_bytes);
        ogg_page_checksum_set(&page);
        take_page(page);
    }

    InputFile& file_;
    const std::string& shown_;
    VorbisState s_;
    Sound sound_;
    int headers_ = 0;
    bool other_codec_ = false;
    bool damaged_ = false;
    bool ended_ = false;
    std::optional<std::string> error_;
};

}  // namespace

std::optional<DecodeResult> decode_vorbis(InputFile& file, const std::string& shown) {
    VorbisDecoder decoder(file, shown);
    return decoder.run();
}

}  // namespace auralith::audio::decode
