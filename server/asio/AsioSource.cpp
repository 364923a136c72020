// Boost.Asio and its TLS layer, compiled once here instead of in every file that includes them
// (BOOST_ASIO_SEPARATE_COMPILATION, set for everything that links this library).
#include <boost/asio/impl/src.hpp>
#include <boost/asio/ssl/impl/src.hpp>
