// One part of the window as the lesson's handlers see it: its place and size
// in single-precision twips, whether it is shown, and its text. Every write
// is handed at once to the screen that shows the part.
#pragma once

#include <string>
#include <utility>

namespace velm {

class Part;

enum class Property { Left, Top, Width, Height, Visible, Text };

// The screen's side of a part: told of every write as it happens.
class PartObserver {
public:
    virtual void partChanged(const Part& part, Property property) = 0;

protected:
    ~PartObserver() = default;
};

// A property that reads as its value and whose writes reach the screen.
template <typename T, Property Which>
class PartProperty {
public:
    explicit PartProperty(Part& owner, T value) : owner_(owner), value_(std::move(value)) {}
    PartProperty(const PartProperty&) = delete;

    operator const T&() const { return value_; }
    const T& get() const { return value_; }
    PartProperty& operator=(T value);

private:
    Part& owner_;
    T value_;
};

// Twips are held in single precision: a double written is stored as the
// nearest float.
template <Property Which>
class Twips : public PartProperty<float, Which> {
public:
    using PartProperty<float, Which>::PartProperty;
    Twips& operator=(double value) {
        PartProperty<float, Which>::operator=(static_cast<float>(value));
        return *this;
    }
    // One part's place written into another's: the value, not the property.
    Twips& operator=(const Twips& other) { return *this = static_cast<double>(other.get()); }
};

class Part {
public:
    Part(int row, float left, float top, float width, float height, bool visible, std::string text)
        : Left(*this, left), Top(*this, top), Width(*this, width), Height(*this, height),
          Visible(*this, visible), Text(*this, std::move(text)), row_(row) {}
    Part(const Part&) = delete;
    Part& operator=(const Part&) = delete;

    // The part's row in the window's parts table.
    int row() const { return row_; }

    void setObserver(PartObserver* observer) { observer_ = observer; }

    Twips<Property::Left> Left;
    Twips<Property::Top> Top;
    Twips<Property::Width> Width;
    Twips<Property::Height> Height;
    PartProperty<bool, Property::Visible> Visible;
    PartProperty<std::string, Property::Text> Text;

private:
    template <typename T, Property Which>
    friend class PartProperty;
    void changed(Property p) {
        if (observer_) observer_->partChanged(*this, p);
    }

    int row_;
    PartObserver* observer_ = nullptr;
};

template <typename T, Property Which>
PartProperty<T, Which>& PartProperty<T, Which>::operator=(T value) {
    value_ = std::move(value);
    owner_.changed(Which);
    return *this;
}

}  // namespace velm
