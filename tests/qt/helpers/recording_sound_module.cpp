// A sound module that plays nothing and writes down what it was asked, for the tests of the
// program's side; vp_recorded_sound_calls hands the test the record.
#include <string>
#include <vector>

#include "platform/qt/sound/SoundModule.h"

namespace {

std::vector<std::string> calls;

class RecordingSoundModule : public vp::SoundModule {
public:
    void play(const std::string& path, Played played) override {
        calls.push_back("play " + path);
        played(true);
    }
    void prepare(const std::vector<std::string>& paths) override {
        calls.push_back("prepare " + std::to_string(paths.size()));
    }
};

}  // namespace

extern "C" vp::SoundModule* vp_create_sound_module() { return new RecordingSoundModule(); }
extern "C" const std::vector<std::string>* vp_recorded_sound_calls() { return &calls; }
