// Writes the demo's chime (content/Resources/Audios/Demo/Chime.ogg): 0.4 s of two decaying
// sine partials, mono 22050 Hz, encoded with libvorbisenc.
//   g++ -O2 scripts/make-demo-ogg.cpp $(pkg-config --cflags --libs vorbisenc vorbis ogg) -o /tmp/make-demo-ogg
//   /tmp/make-demo-ogg content/Resources/Audios/Demo/Chime.ogg

#include <vorbis/vorbisenc.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>

// Sets up the encoder, writes the three Vorbis headers, then feeds samples in blocks until the
// page marked as the last one has been written.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: make-demo-ogg OUT.ogg\n");
        return 2;
    }
    std::FILE* out = std::fopen(argv[1], "wb");
    if (!out) return 1;
    // Multiplying first keeps the integer division exact: 22050 * 4 / 10 = 8820 frames.
    const int rate = 22050, frames = rate * 4 / 10;
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, 1, rate, 0.4f) != 0) return 1;
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, 1);  // fixed serial: the file is the same on every run
    ogg_packet header, comment, code;
    vorbis_analysis_headerout(&vd, &vc, &header, &comment, &code);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comment);
    ogg_stream_packetin(&os, &code);
    ogg_page page;
    // Flushing puts the headers on pages of their own, because Vorbis audio has to begin on a
    // fresh page.
    while (ogg_stream_flush(&os, &page)) {
        std::fwrite(page.header, 1, static_cast<size_t>(page.header_len), out);
        std::fwrite(page.body, 1, static_cast<size_t>(page.body_len), out);
    }
    int written = 0;
    bool eos = false;
    while (!eos) {
        // 8820 frames make eight blocks of 1024 and one of 628; the next pass gets 0.
        int n = frames - written < 1024 ? frames - written : 1024;
        if (n > 0) {
            float** buffer = vorbis_analysis_buffer(&vd, n);
            for (int i = 0; i < n; ++i) {
                // Time counts from the start of the sound, not of the block, so the sines run on
                // without a jump between blocks.
                double t = static_cast<double>(written + i) / rate;
                buffer[0][i] = static_cast<float>((0.5 * std::sin(2 * M_PI * 880 * t) + 0.25 * std::sin(2 * M_PI * 1320 * t)) *
                                                  std::exp(-t * 7));
            }
            vorbis_analysis_wrote(&vd, n);
            written += n;
        } else {
            // A count of zero tells the encoder that the input has ended. Without it no packet
            // would carry the end mark and the outer loop would not finish.
            vorbis_analysis_wrote(&vd, 0);
        }
        // One write may yield no block or several, so each stage is drained before more samples go
        // in.
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&vd, &packet)) {
                ogg_stream_packetin(&os, &packet);
                while (!eos && ogg_stream_pageout(&os, &page)) {
                    std::fwrite(page.header, 1, static_cast<size_t>(page.header_len), out);
                    std::fwrite(page.body, 1, static_cast<size_t>(page.body_len), out);
                    if (ogg_page_eos(&page)) eos = true;
                }
            }
        }
    }
    // Cleared in reverse order of set-up: the block depends on the dsp state, and that on the
    // info.
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    std::fclose(out);
    return 0;
}
