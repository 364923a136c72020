// Boost.Beast, compiled once here instead of in every file that includes it
// (BOOST_BEAST_SEPARATE_COMPILATION, set for everything that links this library).
#include <boost/beast/src.hpp>
