// speech-say: speaks texts through the engine's speech worker and waits for it
// to finish, so AURALITH_SPEECH=file:<path> shows exactly what the program
// would say.
//   speech-say 1 "interrupting text" 0 "queued text" ...
#include <auralith/log.hpp>
#include <auralith/speech.hpp>

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    auralith::log::init_from_env();
    if (argc < 3 || (argc - 1) % 2 != 0) {
        std::fprintf(stderr, "usage: speech-say 1|0 TEXT [1|0 TEXT]...  (1 interrupts, 0 queues)\n");
        return 2;
    }
    {
        auralith::Speech speech(false, true);
        for (int i = 1; i + 1 < argc; i += 2) {
            const std::string flag = argv[i];
            if (flag != "0" && flag != "1") {
                std::fprintf(stderr, "speech-say: expected 1 or 0, got \"%s\"\n", argv[i]);
                return 2;
            }
            speech.speak(argv[i + 1], flag == "1");
        }
    }  // the last handle stops the worker and waits for it
    return 0;
}
