#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Fits a rectangle into the part of the screen that no notch or system bar covers.
class SafeAreaController : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(engine::Node* safeAreaRectTransform MEMBER _safeAreaRectTransform REQUIRED)

public:
    using Component::Component;

    // The safe area is read once; the rectangle then keeps that share of the screen.
    void PlaceInSafeArea();

protected:
    void Awake() override { PlaceInSafeArea(); }
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    void ApplyAnchors();

    Node* _safeAreaRectTransform = nullptr;
    std::optional<QRectF> _anchors;
};

// Works out the cell size with which a grid fills this rectangle. The grid's cells bind to cellSize.
class GridLayoutGroupResizer : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int numColumnsOverride MEMBER numColumnsOverride)
    Q_PROPERTY(int numRowsOverride MEMBER numRowsOverride)
    Q_PROPERTY(Constraint constraint MEMBER _constraint)
    Q_PROPERTY(int constraintCount MEMBER _constraintCount)
    Q_PROPERTY(QSizeF spacing MEMBER _spacing NOTIFY cellSizeChanged)
    // Left and right together, and top and bottom together.
    Q_PROPERTY(QSizeF padding MEMBER _padding)
    Q_PROPERTY(QSizeF cellSize READ CellSize NOTIFY cellSizeChanged)

public:
    enum Constraint { Flexible, FixedColumnCount, FixedRowCount };
    Q_ENUM(Constraint)

    using Component::Component;

    QSizeF CellSize() const { return _cellSize; }
    void setSizes();

    int numColumnsOverride = 0;
    int numRowsOverride = 0;

Q_SIGNALS:
    void cellSizeChanged();

protected:
    void OnEnable() override { setSizes(); }
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    Constraint _constraint = Flexible;
    int _constraintCount = 0;
    QSizeF _spacing{0, 0};
    QSizeF _padding{0, 0};
    QSizeF _cellSize{0, 0};
};

}  // namespace engine
