#include "SharedBytes.h"

#include <cstdlib>
#include <new>
#include <utility>

namespace zorek {

SharedBytes::SharedBytes(std::size_t size)
{
    void* memory = std::malloc(sizeof(Header) + size);
    if (memory == nullptr) {
        throw std::bad_alloc();
    }
    m_block = new (memory) Header { { 1 }, static_cast<std::uint32_t>(size) };
}

SharedBytes::SharedBytes(const SharedBytes& other) noexcept
    : m_block(other.m_block)
{
    if (m_block != nullptr) {
        m_block->holders.fetch_add(1, std::memory_order_relaxed);
    }
}

SharedBytes::SharedBytes(SharedBytes&& other) noexcept
    : m_block(std::exchange(other.m_block, nullptr))
{ }

SharedBytes& SharedBytes::operator=(SharedBytes other) noexcept
{
    std::swap(m_block, other.m_block);
    return *this;
}

SharedBytes::~SharedBytes()
{
    if (m_block != nullptr && m_block->holders.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        m_block->~Header();
        std::free(m_block);
    }
}

char* SharedBytes::data()
{
    return m_block != nullptr ? reinterpret_cast<char*>(m_block + 1) : nullptr;
}

} // namespace zorek
