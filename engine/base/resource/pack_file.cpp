#include "base/resource/pack_file.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cstdint>
#include <cstring>
#include <new>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "base/byte_view.h"
#include "base/sys/random_generator.h"

namespace vesk {
namespace {

// The most that deflate can expand: one 258-byte match per two bits. A record claiming more than
// this from its stored bytes cannot inflate, so it is refused before its buffer is allocated.
constexpr uint64_t kMaxDeflateRatio = 1032;

// Header words after the signature and the key word.
constexpr size_t kHeaderTagOffset = 8;
constexpr size_t kHeaderLengthOffset = 12;
constexpr size_t kRecordCountOffset = 16;

uint32_t loadWord(const uint8_t* bytes) {
    uint32_t word;
    std::memcpy(&word, bytes, sizeof word);
    if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap32(word);
    return word;
}

void storeWord(uint8_t* bytes, uint32_t word) {
    if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap32(word);
    std::memcpy(bytes, &word, sizeof word);
}

// Pack words are little-endian.
BattleCore::ByteCursor packCursor(std::span<const uint8_t> bytes) {
    return BattleCore::ByteCursor(
        BattleCore::ByteView(bytes.data(), bytes.size(), std::endian::native == std::endian::big));
}

bool unitLengthFits(uint32_t length, size_t available) {
    return length >= kPackMinUnitLength && length % 4 == 0 && length <= available;
}

bool headerLengthValid(uint32_t length) {
    return length >= kPackMinHeaderLength && length <= kPackMaxHeaderLength && length % 4 == 0;
}

// Each byte of the unit's key word picks one byte of the seed from the key table by its low 7 bits.
int32_t keystreamSeed(uint32_t keyWord, const uint8_t* keyTable) {
    uint32_t seed = 0;
    for (unsigned shift = 0; shift < 32; shift += 8) {
        seed |= static_cast<uint32_t>(keyTable[(keyWord >> shift) & 0x7F]) << shift;
    }
    return static_cast<int32_t>(seed);
}

// The keystream of one unit: RandomGenerator::range(0, 2^32 - 1) of a generator seeded from the key
// table. For the full span range() is a 31-bit draw with bit 30 of a second draw as its top bit.
class UnitKeystream {
public:
    UnitKeystream(uint32_t keyWord, const uint8_t* keyTable) : generator_(keystreamSeed(keyWord, keyTable)) {}
    uint32_t next() { return generator_.nextWord(); }
    int32_t stateWord(int index) const { return generator_.stateWord(index); }

private:
    RandomGenerator generator_;
};

// The generator's draw, stepped on plain words so that several units' keystreams can run side by
// side: s[0] is the newest state word, s[3] the oldest, as in RandomGenerator.
template <class To, class From>
To sameBits(const From& from) {
    static_assert(sizeof(To) == sizeof(From));
    To to;
    std::memcpy(&to, &from, sizeof to);
    return to;
}

// The signed shift copies the sign bit in, as the generator's does.
template <class Word, class SignedWord>
Word shiftRightArithmetic(const Word& word, int count) {
    return sameBits<Word>(static_cast<SignedWord>(sameBits<SignedWord>(word) >> count));
}

template <class Word, class SignedWord>
Word drawStep(Word& s0, Word& s1, Word& s2, Word& s3) {
    const Word t = s3 ^ (s3 << 11);
    const Word n = s0 ^ shiftRightArithmetic<Word, SignedWord>(s0, 19) ^ t ^
                   shiftRightArithmetic<Word, SignedWord>(t, 8);
    s3 = s2;
    s2 = s1;
    s1 = s0;
    s0 = n;
    return n;
}

// A full keystream word from two draws: the first's 31 bits, bit 30 of the second as the top bit.
template <class Word, class SignedWord>
Word keystreamWord(Word& s0, Word& s1, Word& s2, Word& s3) {
    const Word first = drawStep<Word, SignedWord>(s0, s1, s2, s3);
    const Word second = drawStep<Word, SignedWord>(s0, s1, s2, s3);
    return (first & 0x7FFFFFFFu) | ((second << 1) & 0x80000000u);
}

// The body of a unit (the words after its length) still to descramble, and its generator's state.
struct UnitBody {
    uint8_t* words = nullptr;
    size_t count = 0;
    uint32_t state[4] = {};
};

void descrambleBody(UnitBody& body) {
    uint32_t s0 = body.state[0], s1 = body.state[1], s2 = body.state[2], s3 = body.state[3];
    for (size_t i = 0; i < body.count; ++i) {
        uint8_t* word = body.words + 4 * i;
        storeWord(word, loadWord(word) ^ keystreamWord<uint32_t, int32_t>(s0, s1, s2, s3));
    }
    body.count = 0;
}

// A unit's keystream is one serial chain of draws, so one unit at a time waits on it; four units
// run side by side in the lanes of a vector instead. Each word gets the same keystream word as it
// would alone.
using Lanes = uint32_t __attribute__((vector_size(16)));
using SignedLanes = int32_t __attribute__((vector_size(16)));
constexpr size_t kLaneCount = 4;
// Steps of the lanes per pass: four words of each lane, turned from one vector per step into one
// vector per lane, so that each lane's words are read and written four at a time.
constexpr size_t kStepsPerPass = 4;

#if defined(__SSE2__)
// Four consecutive keystream words of each lane, from four steps of all lanes.
void transposeLanes(Lanes (&keys)[kStepsPerPass]) {
    __m128i k0 = sameBits<__m128i>(keys[0]), k1 = sameBits<__m128i>(keys[1]);
    __m128i k2 = sameBits<__m128i>(keys[2]), k3 = sameBits<__m128i>(keys[3]);
    const __m128i a = _mm_unpacklo_epi32(k0, k1), b = _mm_unpacklo_epi32(k2, k3);
    const __m128i c = _mm_unpackhi_epi32(k0, k1), d = _mm_unpackhi_epi32(k2, k3);
    k0 = _mm_unpacklo_epi64(a, b);
    k1 = _mm_unpackhi_epi64(a, b);
    k2 = _mm_unpacklo_epi64(c, d);
    k3 = _mm_unpackhi_epi64(c, d);
    keys[0] = sameBits<Lanes>(k0);
    keys[1] = sameBits<Lanes>(k1);
    keys[2] = sameBits<Lanes>(k2);
    keys[3] = sameBits<Lanes>(k3);
}
#else
void transposeLanes(Lanes (&keys)[kStepsPerPass]) {
    Lanes turned[kStepsPerPass];
    for (size_t i = 0; i < kStepsPerPass; ++i)
        for (size_t j = 0; j < kLaneCount; ++j) turned[j][i] = keys[i][j];
    for (size_t i = 0; i < kStepsPerPass; ++i) keys[i] = turned[i];
}
#endif

// Four words at once, xored with four keystream words; pack words are little-endian.
void xorWords(uint8_t* words, const Lanes& keys) {
    if constexpr (std::endian::native == std::endian::little) {
        Lanes plain;
        std::memcpy(&plain, words, sizeof plain);
        plain ^= keys;
        std::memcpy(words, &plain, sizeof plain);
    } else {
        for (size_t i = 0; i < kStepsPerPass; ++i)
            storeWord(words + 4 * i, loadWord(words + 4 * i) ^ keys[i]);
    }
}

// Lanes of the generator's state as plain words, lane by lane, and where each lane's words are.
template <size_t kLanes>
struct LaneSet {
    uint32_t state[4][kLanes] = {};
    uint8_t* words[kLanes] = {};
    size_t strides[kLanes] = {};
};

// Four steps of four lanes per pass, in 128-bit vectors.
void runLanes(LaneSet<kLaneCount>& set, size_t passes) {
    Lanes s0, s1, s2, s3;
    std::memcpy(&s0, set.state[0], sizeof s0);
    std::memcpy(&s1, set.state[1], sizeof s1);
    std::memcpy(&s2, set.state[2], sizeof s2);
    std::memcpy(&s3, set.state[3], sizeof s3);
    for (size_t pass = 0; pass < passes; ++pass) {
        Lanes keys[kStepsPerPass];
        for (Lanes& key : keys) key = keystreamWord<Lanes, SignedLanes>(s0, s1, s2, s3);
        transposeLanes(keys);
        for (size_t j = 0; j < kLaneCount; ++j) xorWords(set.words[j] + set.strides[j] * pass, keys[j]);
    }
    std::memcpy(set.state[0], &s0, sizeof s0);
    std::memcpy(set.state[1], &s1, sizeof s1);
    std::memcpy(set.state[2], &s2, sizeof s2);
    std::memcpy(set.state[3], &s3, sizeof s3);
}

#if defined(__x86_64__) && !defined(__AVX2__)
#define PACK_WIDE_LANES 1
// Eight lanes in 256-bit vectors where the processor has them (chosen at run time): the same draws,
// half the instructions.
constexpr size_t kWideLaneCount = 8;

__attribute__((target("avx2"), always_inline)) inline __m256i drawWide(__m256i& s0, __m256i& s1, __m256i& s2,
                                                                       __m256i& s3) {
    const __m256i t = _mm256_xor_si256(s3, _mm256_slli_epi32(s3, 11));
    const __m256i n = _mm256_xor_si256(_mm256_xor_si256(s0, _mm256_srai_epi32(s0, 19)),
                                       _mm256_xor_si256(t, _mm256_srai_epi32(t, 8)));
    s3 = s2;
    s2 = s1;
    s1 = s0;
    s0 = n;
    return n;
}

__attribute__((target("avx2"))) void runWideLanes(LaneSet<kWideLaneCount>& set, size_t passes) {
    __m256i s0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(set.state[0]));
    __m256i s1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(set.state[1]));
    __m256i s2 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(set.state[2]));
    __m256i s3 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(set.state[3]));
    const __m256i low31 = _mm256_set1_epi32(0x7FFFFFFF);
    const __m256i top = _mm256_set1_epi32(static_cast<int32_t>(0x80000000u));
    for (size_t pass = 0; pass < passes; ++pass) {
        __m256i k[kStepsPerPass];
        for (__m256i& key : k) {
            const __m256i first = drawWide(s0, s1, s2, s3);
            const __m256i second = drawWide(s0, s1, s2, s3);
            key = _mm256_or_si256(_mm256_and_si256(first, low31),
                                  _mm256_and_si256(_mm256_slli_epi32(second, 1), top));
        }
        // Within each 128-bit half: four steps of four lanes turned into four words of each lane.
        const __m256i a = _mm256_unpacklo_epi32(k[0], k[1]), b = _mm256_unpacklo_epi32(k[2], k[3]);
        const __m256i c = _mm256_unpackhi_epi32(k[0], k[1]), d = _mm256_unpackhi_epi32(k[2], k[3]);
        const __m256i lanes[4] = {_mm256_unpacklo_epi64(a, b), _mm256_unpackhi_epi64(a, b),
                                  _mm256_unpacklo_epi64(c, d), _mm256_unpackhi_epi64(c, d)};
        for (size_t j = 0; j < 4; ++j) {
            uint8_t* low = set.words[j] + set.strides[j] * pass;
            uint8_t* high = set.words[j + 4] + set.strides[j + 4] * pass;
            __m128i* lowWords = reinterpret_cast<__m128i*>(low);
            __m128i* highWords = reinterpret_cast<__m128i*>(high);
            _mm_storeu_si128(lowWords,
                             _mm_xor_si128(_mm_loadu_si128(lowWords), _mm256_castsi256_si128(lanes[j])));
            _mm_storeu_si128(
                highWords, _mm_xor_si128(_mm_loadu_si128(highWords), _mm256_extracti128_si256(lanes[j], 1)));
        }
    }
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(set.state[0]), s0);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(set.state[1]), s1);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(set.state[2]), s2);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(set.state[3]), s3);
}
#endif

// Hands the units to the lanes: a lane that runs out takes the next unit, a lane left without one
// writes over spare words, and the last unit, or a unit's last words short of a pass, go on alone.
template <size_t kLanes, class Run>
void descrambleInLanes(UnitBody* bodies, size_t count, Run run) {
    UnitBody* lanes[kLanes] = {};
    uint8_t spare[4 * kStepsPerPass] = {};
    size_t next = 0;
    for (;;) {
        size_t active = 0;
        UnitBody* last = nullptr;
        for (UnitBody*& lane : lanes) {
            if (lane && lane->count < kStepsPerPass) {
                descrambleBody(*lane);
                lane = nullptr;
            }
            while (!lane && next < count) {
                if (bodies[next].count > 0) lane = &bodies[next];
                ++next;
            }
            if (lane) {
                ++active;
                last = lane;
            }
        }
        if (active <= 1) {
            if (last) descrambleBody(*last);
            return;
        }
        LaneSet<kLanes> set;
        size_t passes = SIZE_MAX;
        for (size_t j = 0; j < kLanes; ++j) {
            const UnitBody* lane = lanes[j];
            set.words[j] = lane ? lane->words : spare;
            set.strides[j] = lane ? 4 * kStepsPerPass : 0;
            if (!lane) continue;
            for (size_t w = 0; w < 4; ++w) set.state[w][j] = lane->state[w];
            passes = std::min(passes, lane->count / kStepsPerPass);
        }
        run(set, passes);
        for (size_t j = 0; j < kLanes; ++j) {
            UnitBody* lane = lanes[j];
            if (!lane) continue;
            for (size_t w = 0; w < 4; ++w) lane->state[w] = set.state[w][j];
            lane->words += 4 * kStepsPerPass * passes;
            lane->count -= kStepsPerPass * passes;
        }
    }
}

std::atomic<bool> g_wideLanesAllowed{true};

void descrambleBodies(UnitBody* bodies, size_t count) {
#if defined(PACK_WIDE_LANES)
    static const bool wide = __builtin_cpu_supports("avx2");
    if (wide && g_wideLanesAllowed.load(std::memory_order_relaxed)) {
        descrambleInLanes<kWideLaneCount>(bodies, count, runWideLanes);
        return;
    }
#endif
    descrambleInLanes<kLaneCount>(bodies, count, runLanes);
}

// Descrambles a unit's tag and length and leaves its body to the caller, with the keystream's state
// where the body starts. Null (with nothing written) when the unit does not fit before end.
uint8_t* unscrambleUnitHeader(uint8_t* unit, const uint8_t* end, const uint8_t* keyTable, UnitBody& body) {
    if (!unit || !end || !keyTable || unit >= end) return nullptr;
    const auto available = static_cast<size_t>(end - unit);
    if (available < kPackMinUnitLength) return nullptr;

    UnitKeystream keystream(loadWord(unit), keyTable);
    const uint32_t tag = loadWord(unit + 4) ^ keystream.next();
    const uint32_t length = loadWord(unit + 8) ^ keystream.next();
    if (!unitLengthFits(length, available)) return nullptr;

    storeWord(unit + 4, tag);
    storeWord(unit + 8, length);
    body.words = unit + kPackMinUnitLength;
    body.count = (length - kPackMinUnitLength) / 4;
    for (int i = 0; i < 4; ++i) body.state[i] = static_cast<uint32_t>(keystream.stateWord(i));
    return unit + length;
}

struct PackHeader {
    uint32_t signature = 0;
    uint32_t keyWord = 0;
    uint32_t tag = 0;
    uint32_t length = 0;
    uint32_t recordCount = 0;
};

// The first kPackMinImageSize bytes of an image, as they stand.
PackHeader readHeader(std::span<const uint8_t, kPackMinImageSize> bytes) {
    PackHeader header;
    BattleCore::ByteCursor cursor = packCursor(bytes);
    cursor.read(header.signature);
    cursor.read(header.keyWord);
    cursor.read(header.tag);
    cursor.read(header.length);
    cursor.read(header.recordCount);
    return header;
}

// The resource fields of a plain unit (its length already checked against the image). The unpacked
// size is not checked here: a record that claims too much is skipped when it is unpacked, so one
// oversized record does not refuse the pack around it.
bool parseResourceRecord(std::span<const uint8_t> unit, PackRecord& record) {
    BattleCore::ByteCursor cursor = packCursor(unit);
    uint32_t tag = 0;
    uint32_t length = 0;
    uint32_t storedSize = 0;
    if (!cursor.read(record.checksum) || !cursor.read(tag) || !cursor.read(length) ||
        !cursor.read(record.typeCode) || !cursor.read(storedSize) || !cursor.read(record.unpackedSize)) {
        return false;
    }
    return cursor.readPaddedText(4, record.name) && cursor.readBytes(storedSize, record.stored);
}

// The counted units must be in place once descrambled; only then does the header read as plain.
bool descrambleImage(uint8_t* image, size_t size) {
    std::array<uint8_t, kPackKeyTableSize> keyTable;
    std::memcpy(keyTable.data(), image + kPackKeyTableOffset, keyTable.size());

    // The header unit is descrambled in a copy: its keystream also runs over the key table, which
    // stays as stored in the image.
    std::array<uint8_t, kPackMinImageSize> header;
    std::memcpy(header.data(), image, header.size());
    if (!unscramblePackUnit(header.data() + kPackHeaderOffset, header.data() + header.size(),
                            keyTable.data())) {
        return false;
    }
    const PackHeader fields = readHeader(header);
    if (fields.tag != kPackHeaderTag || !headerLengthValid(fields.length)) return false;

    // Record count as descrambled, key table as stored.
    uLong checksum = crc32(0, header.data() + kRecordCountOffset, 4);
    checksum = crc32(checksum, keyTable.data(), static_cast<uInt>(keyTable.size()));
    if (checksum != fields.keyWord) return false;

    // Bounded: every pass either fails or advances at least kPackMinUnitLength bytes. The units'
    // headers are read a batch at a time, then their bodies descrambled side by side.
    uint8_t* unit = image + kPackHeaderOffset + fields.length;
    const uint8_t* end = image + size;
    constexpr uint32_t kBatch = 64;
    std::array<UnitBody, kBatch> bodies;
    for (uint32_t done = 0; done < fields.recordCount;) {
        const uint32_t batch = std::min(kBatch, fields.recordCount - done);
        uint32_t read = 0;
        for (; read < batch; ++read) {
            if (!(unit = unscrambleUnitHeader(unit, end, keyTable.data(), bodies[read]))) break;
        }
        descrambleBodies(bodies.data(), read);
        if (read < batch) return false;
        done += batch;
    }
    storeWord(image + kHeaderTagOffset, fields.tag);
    storeWord(image + kHeaderLengthOffset, fields.length);
    storeWord(image + kRecordCountOffset, fields.recordCount);
    return true;
}

// The structure of a plain image, read the way the list loader reads it.
bool checkPlainImage(const uint8_t* image, size_t size) {
    PackRecordWalker walker(image, size);
    PackRecord record;
    PackRecordWalker::Status status;
    while ((status = walker.next(record)) == PackRecordWalker::Status::kRecord) {
    }
    return status == PackRecordWalker::Status::kEnd;
}

}  // namespace

uint8_t* unscramblePackUnit(uint8_t* unit, const uint8_t* end, const uint8_t* keyTable) {
    UnitBody body;
    uint8_t* following = unscrambleUnitHeader(unit, end, keyTable, body);
    if (following) descrambleBody(body);
    return following;
}

bool allowWideDescramble(bool allowed) {
    return g_wideLanesAllowed.exchange(allowed);
}

bool preparePackImage(uint8_t* image, size_t size) {
    if (!image || size < kPackMinImageSize || loadWord(image) != kPackSignature) return false;
    if (loadWord(image + kHeaderTagOffset) != kPackHeaderTag && !descrambleImage(image, size)) return false;
    return checkPlainImage(image, size);
}

PackRecordWalker::PackRecordWalker(const uint8_t* image, size_t size) : image_(image), size_(size) {
    if (!image || size < kPackMinImageSize) {
        malformed_ = true;
        return;
    }
    const PackHeader header =
        readHeader(std::span<const uint8_t, kPackMinImageSize>(image, kPackMinImageSize));
    if (header.signature != kPackSignature || header.tag != kPackHeaderTag ||
        !headerLengthValid(header.length)) {
        malformed_ = true;
        return;
    }
    position_ = kPackHeaderOffset + header.length;
    recordCount_ = header.recordCount;
    unitsLeft_ = header.recordCount;
}

PackRecordWalker::Status PackRecordWalker::fail() {
    malformed_ = true;
    unitsLeft_ = 0;
    return Status::kMalformed;
}

PackRecordWalker::Status PackRecordWalker::next(PackRecord& record) {
    if (malformed_) return Status::kMalformed;
    BattleCore::ByteCursor cursor = packCursor(std::span<const uint8_t>(image_, size_));
    while (unitsLeft_ > 0) {
        uint32_t keyWord = 0, tag = 0, length = 0;
        std::span<const uint8_t> unit;
        if (!cursor.seek(position_) || !cursor.read(keyWord) || !cursor.read(tag) || !cursor.read(length) ||
            !unitLengthFits(length, size_ - position_) || !cursor.seek(position_) ||
            !cursor.readBytes(length, unit)) {
            return fail();
        }
        position_ = cursor.position();
        --unitsLeft_;
        if (tag != kPackRecordTag) continue;
        if (!parseResourceRecord(unit, record)) return fail();
        return Status::kRecord;
    }
    return Status::kEnd;
}

std::shared_ptr<uint8_t[]> unpackPackRecord(const PackRecord& record, PackRecordError* error) {
    const auto fail = [error](PackRecordError why) {
        if (error) *error = why;
        return std::shared_ptr<uint8_t[]>();
    };
    if (error) *error = PackRecordError::kNone;
    const uint32_t size = record.unpackedSize;
    const size_t storedSize = record.stored.size();
    const bool storedWhole = storedSize == size;
    if (size > kPackMaxUnpackedSize) return fail(PackRecordError::kTooLarge);
    if (!storedWhole && size > storedSize * kMaxDeflateRatio) return fail(PackRecordError::kInflate);

    // Left uninitialised: every byte is written by the copy or the inflater before it is read.
    uint8_t* raw = new (std::nothrow) uint8_t[std::max<size_t>(size, 1)];
    if (!raw) return fail(PackRecordError::kAllocation);
    std::shared_ptr<uint8_t[]> buffer(raw);
    if (storedWhole) {
        if (size != 0) std::memcpy(raw, record.stored.data(), size);
    } else {
        uLongf produced = size;
        if (uncompress(raw, &produced, record.stored.data(), static_cast<uLong>(storedSize)) != Z_OK ||
            produced != size) {
            return fail(PackRecordError::kInflate);
        }
    }
    if (crc32(0, raw, size) != record.checksum) return fail(PackRecordError::kChecksum);
    return buffer;
}

const char* packRecordErrorText(PackRecordError error) {
    switch (error) {
        case PackRecordError::kNone:
            return "no error";
        case PackRecordError::kTooLarge:
            return "unpacked size above the limit";
        case PackRecordError::kInflate:
            return "data does not inflate to its unpacked size";
        case PackRecordError::kChecksum:
            return "checksum mismatch";
        case PackRecordError::kAllocation:
            return "out of memory";
    }
    return "unknown error";
}

}  // namespace vesk
