/*
 * Gives the telemetry records their JSON keys, and converts the queue both ways and the batch to
 * text. WriteJson and ReadJson find a table by the record's type and follow it downwards, from the
 * sessions to their games and events. The tables stand before the functions because a
 * specialisation must be declared before its first use.
 */
#include "services/stats_records.h"

#include "services/json_record.h"

namespace korvane {

using Run = Stats::Run;
using Ev = Stats::Ev;
using Sess = Stats::Sess;
using Queue = Stats::Queue;
using Batch = Stats::Batch;

// A key renamed here reads as missing in a queue stored earlier, and its field then keeps the
// default.
template <>
constexpr auto JsonFields<Run> = std::tuple{
    JsonField{"m", &Run::m},   JsonField{"lv", &Run::lv}, JsonField{"r", &Run::r},   JsonField{"sc", &Run::sc},
    JsonField{"d", &Run::d},   JsonField{"p", &Run::p},   JsonField{"sw", &Run::sw}, JsonField{"ln", &Run::ln},
    JsonField{"cb", &Run::cb}, JsonField{"sv", &Run::sv}, JsonField{"rs", &Run::rs}, JsonField{"sk", &Run::sk},
    JsonField{"bt", &Run::bt}, JsonField{"dv", &Run::dv}, JsonField{"t0", &Run::t0}};

template <>
constexpr auto JsonFields<Ev> = std::tuple{JsonField{"k", &Ev::k}, JsonField{"n", &Ev::n}};

template <>
constexpr auto JsonFields<Sess> = std::tuple{
    JsonField{"u", &Sess::u}, JsonField{"t", &Sess::t}, JsonField{"tz", &Sess::tz},  JsonField{"d", &Sess::d},
    JsonField{"g", &Sess::g}, JsonField{"e", &Sess::e}, JsonField{"act", &Sess::act}};

// Without an open session `cur` is written as null, which reads back as none.
template <>
constexpr auto JsonFields<Queue> =
    std::tuple{JsonField{"s", &Queue::s}, JsonField{"cur", &Queue::cur}, JsonField{"paused", &Queue::paused}};

template <>
constexpr auto JsonFields<Batch> =
    std::tuple{JsonField{"v", &Batch::v},     JsonField{"id", &Batch::id},   JsonField{"b", &Batch::b},
               JsonField{"dev", &Batch::dev}, JsonField{"os", &Batch::os},   JsonField{"lang", &Batch::lang},
               JsonField{"snd", &Batch::snd}, JsonField{"hap", &Batch::hap}, JsonField{"s", &Batch::s}};

Queue Queue::FromJson(std::string_view text) {
  // One value of the wrong type, however deep, costs the whole queue and not just its session.
  return ReadJson<Queue>(text).value_or(Queue{});
}

std::string Queue::ToJson() const {
  return WriteJson(*this);
}

std::string Batch::ToJson() const {
  return WriteJson(*this);
}

}  // namespace korvane
