// Reading a flood of small messages: 160,000 CHAT messages (9.6 MB) as they
// arrive in chunks of a socket's size, each taken as soon as it is whole.
// The time stays linear in the bytes received.
#include <benchmark/benchmark.h>

#include <string>

#include "exchange/internet/catalogue.h"

namespace {

void BM_ChatFlood(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const std::string chat = exchange::Frame("CHAT", std::string(40, 'x'));
  std::string flood;
  flood.reserve(chat.size() * static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) flood += chat;
  constexpr std::size_t kChunk = 64 * 1024;
  for (auto _ : state) {
    exchange::MessageReader reader(exchange::Role::Host);
    long taken = 0;
    for (std::size_t at = 0; at < flood.size(); at += kChunk) {
      reader.Add(std::string_view(flood).substr(at, kChunk));
      while (auto m = reader.Next()) ++taken;
    }
    if (taken != count) state.SkipWithError("messages lost");
    benchmark::DoNotOptimize(taken);
  }
  state.SetBytesProcessed(static_cast<long>(state.iterations()) * static_cast<long>(flood.size()));
}
BENCHMARK(BM_ChatFlood)->Arg(10000)->Arg(160000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
