// Cost of the key-value store's per-frame durable commit, batched writes and reads.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>
#include <system_error>

#include "platform/storage/data_dir.hpp"
#include "platform/storage/key_value_store.hpp"

namespace {

namespace fs = std::filesystem;

// A store in its own temp folder, removed afterwards.
class BenchStore {
 public:
  BenchStore() {
    std::random_device random;
    do {
      folder_ = fs::temp_directory_path() / ("bikegame-store-bench-" + std::to_string(::getpid()) +
                                             "-" + std::to_string(random()));
    } while (!fs::create_directory(folder_));
    store_ = pf::KeyValueStore::open(folder_ / pf::k_store_file_name);
  }
  ~BenchStore() {
    store_.reset();
    std::error_code ec;
    fs::remove_all(folder_, ec);
  }
  BenchStore(const BenchStore&) = delete;
  BenchStore& operator=(const BenchStore&) = delete;

  pf::KeyValueStore& operator*() { return *store_; }

 private:
  fs::path folder_;
  std::unique_ptr<pf::KeyValueStore> store_;
};

// One durable write per frame: the worst case a game loop pays (an fsync per commit).
void BM_StoreSetInt(benchmark::State& state) {
  BenchStore bench;
  pf::KeyValueStore& store = *bench;
  int value = 0;
  for (auto _ : state) {
    store.set_int("coins", ++value);
    store.end_frame();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_StoreSetInt);

// 100 writes sharing one frame's commit.
void BM_StoreSetIntBatched(benchmark::State& state) {
  BenchStore bench;
  pf::KeyValueStore& store = *bench;
  std::string keys[100];
  for (int i = 0; i < 100; ++i) keys[i] = "slot" + std::to_string(i);
  int value = 0;
  for (auto _ : state) {
    for (const std::string& key : keys) store.set_int(key, ++value);
    store.end_frame();
  }
  state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_StoreSetIntBatched);

// A committed value read back; every read goes to SQLite.
void BM_StoreGetInt(benchmark::State& state) {
  BenchStore bench;
  pf::KeyValueStore& store = *bench;
  for (int i = 0; i < 1000; ++i) store.set_int("key" + std::to_string(i), i);
  store.end_frame();
  for (auto _ : state) benchmark::DoNotOptimize(store.get_int("key500"));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_StoreGetInt);

}  // namespace
