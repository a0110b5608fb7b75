#include "topics/coordinate/fraction_reduce.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <vector>

namespace coordinate {

namespace {

using u64 = uint64_t;
using u128 = unsigned __int128;

u64 MulMod(u64 a, u64 b, u64 m) { return static_cast<u64>(static_cast<u128>(a) * b % m); }

u64 PowMod(u64 base, u64 exponent, u64 m) {
  u64 result = 1 % m;
  base %= m;
  while (exponent > 0) {
    if (exponent & 1) result = MulMod(result, base, m);
    base = MulMod(base, base, m);
    exponent >>= 1;
  }
  return result;
}

// Miller-Rabin with the first twelve primes as bases, which decides every
// number below 2^64.
bool IsPrime(u64 n) {
  static constexpr u64 kBases[] = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37};
  if (n < 2) return false;
  for (u64 p : kBases) {
    if (n % p == 0) return n == p;
  }
  const int s = std::countr_zero(n - 1);
  const u64 d = (n - 1) >> s;
  for (u64 a : kBases) {
    u64 x = PowMod(a, d, n);
    if (x == 1 || x == n - 1) continue;
    bool composite = true;
    for (int r = 1; r < s && composite; ++r) {
      x = MulMod(x, x, n);
      if (x == n - 1) composite = false;
    }
    if (composite) return false;
  }
  return true;
}

// A factor of the odd composite n other than 1 and n (Pollard's rho, Brent's
// variant, with products of differences batched before each gcd).
u64 SplitComposite(u64 n) {
  for (u64 c = 1;; ++c) {
    auto step = [n, c](u64 x) { return (MulMod(x, x, n) + c) % n; };
    u64 y = 2, x = 2, g = 1, q = 1, ys = 2;
    constexpr u64 kBatch = 128;
    for (u64 r = 1; g == 1; r <<= 1) {
      x = y;
      for (u64 i = 0; i < r; ++i) y = step(y);
      for (u64 k = 0; k < r && g == 1; k += kBatch) {
        ys = y;
        for (u64 i = 0; i < std::min(kBatch, r - k); ++i) {
          y = step(y);
          q = MulMod(q, x > y ? x - y : y - x, n);
        }
        g = std::gcd(q, n);
      }
    }
    if (g == n) {  // the batch overshot: walk it again one step at a time
      do {
        ys = step(ys);
        g = std::gcd(x > ys ? x - ys : ys - x, n);
      } while (g == 1);
    }
    if (g != n) return g;
  }
}

// The prime factors of n, with repeats, in no particular order.
void PrimeFactors(u64 n, std::vector<u64>& out) {
  for (u64 p = 3; p < 1000 && p * p <= n; p += 2) {
    while (n % p == 0) {
      out.push_back(p);
      n /= p;
    }
  }
  if (n == 1) return;
  if (IsPrime(n)) {
    out.push_back(n);
    return;
  }
  const u64 d = SplitComposite(n);
  PrimeFactors(d, out);
  PrimeFactors(n / d, out);
}

// A whole, non-negative double as odd part times a power of two (odd 0 for
// zero). Doubles of 2^53 or more are taken apart from their significand, so
// no conversion leaves the range of a 64-bit integer.
struct Whole {
  u64 odd = 0;
  int twos = 0;
};

Whole Split(double x) {
  if (x == 0) return {};
  u64 bits;
  int twos = 0;
  if (x < 0x1p53) {
    bits = static_cast<u64>(x);
  } else {
    int exponent;
    const double significand = std::frexp(x, &exponent);  // in [0.5, 1)
    bits = static_cast<u64>(std::ldexp(significand, 53));
    twos = exponent - 53;
  }
  const int zeros = std::countr_zero(bits);
  return {bits >> zeros, twos + zeros};
}

}  // namespace

Fraction ReduceFraction(double num, double den) {
  const double limit = std::trunc(den / 2);  // fixed from the starting denominator
  if (!(limit >= 2)) return {num, den};

  const Whole t = Split(std::trunc(num));
  const Whole u = Split(std::trunc(den));  // not zero: den is at least 4
  // 0 is divisible by every candidate, so then the denominator alone decides.
  const Whole g = t.odd == 0 ? u : Whole{std::gcd(t.odd, u.odd), std::min(t.twos, u.twos)};

  for (int k = 0; k < g.twos; ++k) {  // 2 is within the limit here
    num /= 2;
    den /= 2;
  }
  std::vector<u64> primes;
  PrimeFactors(g.odd, primes);
  std::sort(primes.begin(), primes.end());
  for (u64 p : primes) {
    const double divisor = static_cast<double>(p);  // exact: the odd part is below 2^53
    if (divisor > limit) break;
    num /= divisor;
    den /= divisor;
  }
  return {num, den};
}

}  // namespace coordinate
