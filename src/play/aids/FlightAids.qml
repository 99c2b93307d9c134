import QtQuick
import Quillory.Engine
import Quillory.Hud
import Quillory.Play

// A page for the test scene: every counter, and a button for every flight. It fills its parent.
Node {
    component Spawner: SpawnFlyItemsTest {
        property alias text: button.text
        property alias name: button.objectName

        width: button.width; height: button.height
        button: button

        AidButton { id: button }
    }

    anchors.fill: parent

    ScrollingClouds { objectName: "clouds"; y: 330; width: parent.width; height: 420 }
    Row {
        y: 200
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 18

        CoinsCounter {}
        GpCounter {}
        HeartsCounter {}
        CashCounter {}
    }

    Picture { id: bank; x: 800; y: 470; width: 200; height: width; source: "icons/piggy_bank.svg" }
    TestCoinsSpawner {
        x: 300; y: 960
        coinButton: oldCoins
        gpButton: loosePoints
        animationCoinButton: looseCoins
        target: bank
        count: 10
        gp: FlyingGp {}
        animationCoin: FlyingCoin {}
        coin: FlyCoin {
            objectName: "oldCoin"
            visual: face
            gravityForce: 1.5
            increaseGravity: 3
            rangeStartVelocityForce: Qt.point(24, 38)
            decreaseStartVelocity: 1
            closeDistance: 0.5
            mass: 0.002
            rotateCoins: true
            negativeFlip.type: Easing.InOutSine
            positiveFlip.type: Easing.InOutSine

            Picture { id: face; anchors.centerIn: parent; width: 100; height: width; source: "icons/coin.svg" }
        }
    }

    Picture { id: jar; x: 80; y: 480; width: 180; height: width; source: "icons/bonus_words.svg" }
    TestSpawnBonusWord { anchors.centerIn: jar; button: word; text: "QUILL"; image: jar; item: FlyingWord {} }
    RealMoneyAninationTester { button: notes }

    Grid {
        anchors { bottom: boosters.top; bottomMargin: 40; horizontalCenter: parent.horizontalCenter }
        columns: 3
        spacing: 24

        Spawner { name: "flyCoins"; text: "Coins"; type: 2; count: 50 }
        Spawner { name: "flyGp"; text: "Points"; type: 5; count: 12 }
        Spawner { name: "flyHeart"; text: "Heart"; type: 4 }
        Spawner { name: "flyBulbs"; text: "Light bulbs"; type: 6; count: 3 }
        Spawner { name: "flyTarget"; text: "Target"; type: 7 }
        Spawner { name: "flyWands"; text: "Wands"; type: 8; count: 2 }
        Spawner { name: "flyCash"; text: "Cash"; type: 1 }
        AidButton { id: notes; objectName: "flyNotes"; text: "Banknotes"; color: Theme.green }
        AidButton { id: word; objectName: "flyWord"; text: "Bonus word"; color: Theme.green }
        AidButton { id: oldCoins; objectName: "flyOldCoins"; text: "Old coins"; color: Theme.orange }
        AidButton { id: loosePoints; objectName: "flyLoosePoints"; text: "Loose points"; color: Theme.orange }
        AidButton { id: looseCoins; objectName: "flyLooseCoins"; text: "Loose coins"; color: Theme.orange }
    }
    Row {
        id: boosters
        anchors { bottom: parent.bottom; bottomMargin: 50; horizontalCenter: parent.horizontalCenter }
        spacing: 214

        Picture { id: bulb; width: 130; height: width; source: "icons/light_bulb.svg" }
        Picture { id: target; width: 130; height: width; source: "icons/target.svg" }
        Picture { id: wand; width: 130; height: width; source: "icons/wand.svg" }
    }
    BoosterFlights { lightBulb: bulb; target: target; wand: wand }
}
