/*
 * Supplies a stage factory that returns null for any rate.
 */
#include "auralith/audio/spatial.hpp"
namespace auralith::audio {
std::unique_ptr<SpatialStage> make_spatial_stage(std::uint32_t) { return nullptr; }
}
